#include "game/weapon/WeaponTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/weapon/GunSettings.h"

namespace TolvekGame::InGame {

void RegisterWeaponTypes() {
  static const bool registered = [] {
    engine::RegisterDataAsset<GunSettings>("GunSettings");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame::InGame
