#include "game/track/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/track/BulletPowerCollectable.h"

namespace TolvekGame::InGame {

void RegisterTrackTypes() {
  static const bool registered = [] {
    engine::RegisterComponent<BulletPowerCollectable>("BulletPowerCollectable");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame::InGame
