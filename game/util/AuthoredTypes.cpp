/*
 * Registers component and data asset types with the engine under string names, in a single pass
 * however often it is called.
 */
#include "game/util/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/util/GUILabels.h"
#include "game/util/GUIManager.h"
#include "game/util/PlayerHolder.h"
#include "game/util/RaycastManager.h"
#include "game/util/Raycastables.h"

namespace TolvekGame {

void RegisterUtilTypes() {
  using namespace TolvekCore::Essential::RaycastSystem;
  using namespace TolvekCore::Debugging;
  // The static's initialiser runs the lambda once, even if several threads arrive together, and
  // later calls skip it. A new type needs its line inside the lambda to share that guarantee.
  static const bool registered = [] {
    engine::RegisterComponent<PlayerHolder>("PlayerHolder");
    engine::RegisterComponent<RaycastManager>("RaycastManager");
    engine::RegisterComponent<IgnoreRaycast>("IgnoreRaycast");
    engine::RegisterComponent<RaycastableItem1>("RaycastableItem1");
    engine::RegisterComponent<RaycastableItem2>("RaycastableItem2");
    engine::RegisterDataAsset<RaycastCatalog>("RaycastCatalog");
    engine::RegisterComponent<GUIManager>("GUIManager");
    engine::RegisterComponent<GUILabelFPS>("GUILabelFPS");
    engine::RegisterComponent<GUILabelMemory>("GUILabelMemory");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame
