/*
 * Ties each flow component type to the text name that authored files use for it. The work sits in
 * the initializer of a function-local static, so the first call registers and later calls pass
 * straight through.
 */
#include "game/flow/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/flow/ConveyorController.h"
#include "game/flow/Fader.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LoadingScreen.h"
#include "game/flow/LoadingScreenAnimation.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/SettingsManager.h"

namespace TolvekGame {

void RegisterFlowTypes() {
  using namespace TolvekCore;
  using namespace TolvekCore::Managers;
  using namespace TolvekCore::LoadingScreenSystems;
  // C++ runs this initializer once, even if several threads arrive together. If a registration
  // throws, the static stays unset and the next call starts again from the first entry.
  static const bool registered = [] {
    // The strings are what authored files contain: a class may be renamed, but its string must
    // stay or those files no longer match.
    engine::RegisterComponent<GameManager>("GameManager");
    engine::RegisterComponent<LevelManager>("LevelManager");
    engine::RegisterComponent<ScoreManager>("ScoreManager");
    engine::RegisterComponent<SettingsManager>("SettingsManager");
    engine::RegisterComponent<InGame::Level>("Level");
    engine::RegisterComponent<InGame::ConveyorController>("ConveyorController");
    engine::RegisterComponent<LogoScreen>("LogoScreen");
    engine::RegisterComponent<SceneLoader>("SceneLoader");
    engine::RegisterComponent<BetweenScenesValueSetter>("BetweenScenesValueSetter");
    engine::RegisterComponent<LoadingScreenAnimation>("LoadingScreenAnimation");
    engine::RegisterComponent<Utility::Fader>("Fader");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame
