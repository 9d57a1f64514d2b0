/*
 * Registers the core components and data assets with the engine under fixed names, once per
 * process however often it is called.
 */
#include "game/core/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/core/FloatVariable.h"
#include "game/core/GameEvent.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ManagerConstructor.h"
#include "game/core/ManagerContainer.h"

namespace TolvekCore {

void RegisterCoreTypes() {
  // A function-local static is initialised once, even if threads arrive together, so the lambda
  // runs on the first call and later calls skip it.
  static const bool registered = [] {
    engine::RegisterComponent<Managers::ManagerConstructor>("ManagerConstructor");
    engine::RegisterComponent<Utility::GameStateHandler>("GameStateHandler");
    engine::RegisterComponent<EventSystemHandler::GameEventListener>("GameEventListener");
    engine::RegisterDataAsset<Managers::ManagerContainer>("ManagerContainer");
    engine::RegisterDataAsset<EventSystemHandler::FloatVariable>("FloatVariable");
    engine::RegisterDataAsset<EventSystemHandler::GameEvent>("GameEvent");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekCore
