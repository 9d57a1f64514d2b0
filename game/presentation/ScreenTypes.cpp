/*
 * A function-local static runs the registration on the first call only, so repeated calls leave
 * the registry as it is.
 */
#include "game/presentation/ScreenTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/presentation/UIManager.h"

namespace TolvekCore {

void RegisterScreenTypes() {
  static const bool registered = [] {
    engine::RegisterComponent<TolvekGame::Managers::UIManager>("UIManager");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekCore
