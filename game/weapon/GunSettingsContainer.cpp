/*
 * Looks up a gun variant by year and hands out one cached working copy of settings.
 */
#include "game/weapon/GunSettingsContainer.h"

namespace TolvekGame::InGame {

const GunContainer* GunSettingsContainer::GetGunContainerByYear(int year) const {
  if (gunContainers.empty()) return nullptr;
  const GunContainer* found = nullptr;
  for (const GunContainer& container : gunContainers) {
    if (container.year <= year) found = &container;
  }
  return found ? found : &gunContainers.front();
}

engine::AssetRef<GunSettings> GunSettingsContainer::GetGunSetting(
    const engine::AssetRef<GunSettings>& blueprint) {
  // While a copy is held, a different blueprint is ignored; Dispose clears the way for a new one.
  if (!_currentGunSetting) _currentGunSetting = blueprint.Copy();
  return _currentGunSetting;
}

}  // namespace TolvekGame::InGame
