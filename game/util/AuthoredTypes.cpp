#include "game/util/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/util/PlayerHolder.h"

namespace TolvekGame {

void RegisterUtilTypes() {
  static const bool registered = [] {
    engine::RegisterComponent<PlayerHolder>("PlayerHolder");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame
