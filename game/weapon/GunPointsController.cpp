/*
 * Finds a gun count's mount points by scanning the layouts in list order.
 */
#include "game/weapon/GunPointsController.h"

namespace TolvekGame::InGame {

const std::vector<engine::Handle<engine::GameObject>>& GunPointsController::GetGunPoints(
    int gunCount) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<engine::Handle<engine::GameObject>> none;
  for (const GunPointsContainer& container : gunPointsContainerList) {
    if (container.GunCount == gunCount) return container.PointTransformList;
  }
  return gunPointsContainerList.empty() ? none : gunPointsContainerList.back().PointTransformList;
}

}  // namespace TolvekGame::InGame
