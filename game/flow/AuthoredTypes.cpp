#include "game/flow/AuthoredTypes.h"

#include "engine/assets/EngineTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/core/GameEvent.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ManagerConstructor.h"
#include "game/core/bindings/GameManagerEventBindings.h"
#include "game/core/bindings/LevelManagerEventBindings.h"
#include "game/core/bindings/ScoreManagerEventBindings.h"
#include "game/core/bindings/SettingsManagerEventBindings.h"
#include "game/core/bindings/UIManagerEventBindings.h"
#include "game/flow/ConveyorController.h"
#include "game/flow/Fader.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LoadingScreen.h"
#include "game/flow/LoadingScreenAnimation.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/SettingsManager.h"
#include "game/presentation/PresentationTypes.h"
#include "game/presentation/ScreenTypes.h"
#include "game/util/PlayerHolder.h"
#include "game/weapon/WeaponTypes.h"

namespace TolvekGame {

void RegisterFrameworkAndFlowTypes() {
  using namespace TolvekCore;
  using namespace TolvekCore::Managers;
  using namespace TolvekCore::LoadingScreenSystems;
  engine::RegisterEngineComponentTypes();
  static const bool registered = [] {
    engine::RegisterComponent<ManagerConstructor>("ManagerConstructor");
    engine::RegisterComponent<Utility::GameStateHandler>("GameStateHandler");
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
    engine::RegisterComponent<EventSystemHandler::GameEventListener>("GameEventListener");
    engine::RegisterComponent<PlayerHolder>("PlayerHolder");
    engine::RegisterDataAsset<ManagerContainer>("ManagerContainer");
    engine::RegisterDataAsset<EventSystemHandler::FloatVariable>("FloatVariable");
    engine::RegisterDataAsset<EventSystemHandler::GameEvent>("GameEvent");
    engine::RegisterDataAsset<GameManagerEventBindings>("GameManagerEventBindings");
    engine::RegisterDataAsset<LevelManagerEventBindings>("LevelManagerEventBindings");
    engine::RegisterDataAsset<ScoreManagerEventBindings>("ScoreManagerEventBindings");
    engine::RegisterDataAsset<SettingsManagerEventBindings>("SettingsManagerEventBindings");
    engine::RegisterDataAsset<UIManagerEventBindings>("UIManagerEventBindings");
    return true;
  }();
  (void)registered;
  RegisterAnalyticsTypes();
  RegisterPresentationTypes();
  RegisterScreenTypes();
  InGame::RegisterWeaponTypes();
}

}  // namespace TolvekGame
