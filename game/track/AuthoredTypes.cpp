#include "game/track/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/track/BulletPowerCollectable.h"
#include "game/track/UpgradeDoor.h"

namespace TolvekGame::InGame {

void RegisterTrackTypes() {
  static const bool registered = [] {
    engine::RegisterComponent<BulletPowerCollectable>("BulletPowerCollectable");
    using namespace Interactable::DoorSystem;
    engine::RegisterComponent<UpgradeDoor>("UpgradeDoor");
    engine::RegisterComponent<DualUpgradeDoor>("DualUpgradeDoor");
    engine::RegisterComponent<DoorObstacleAdapter>("DoorObstacleAdapter");
    engine::RegisterComponent<DoorObstaclePiece>("DoorObstaclePiece");
    engine::RegisterDataAsset<UpgradeDoorDescriptions>("UpgradeDoorDescriptions");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame::InGame
