/*
 * Runs the registration of the engine and of each subsystem, then that of the binding assets, and
 * last connects two sets of static hooks. The game manager and the level expose events that know
 * nothing of upgrades or bullet power; the handlers are added here, which keeps the flow code free
 * of those headers. Local statics let the bindings and the hooks go through only once.
 */
#include "game/wiring/GameTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/authoring/EngineTypes.h"
#include "game/analytics/AuthoredTypes.h"
#include "game/core/AuthoredTypes.h"
#include "game/flow/AuthoredTypes.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/input/InputTypes.h"
#include "game/levelend/LevelEndTypes.h"
#include "game/motion/AuthoredTypes.h"
#include "game/presentation/PresentationTypes.h"
#include "game/presentation/ScreenTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/progression/UpgradeStatic.h"
#include "game/track/AuthoredTypes.h"
#include "game/util/AuthoredTypes.h"
#include "game/weapon/BulletPowerShapeChanger.h"
#include "game/weapon/WeaponTypes.h"
#include "game/wiring/GameManagerEventBindings.h"
#include "game/wiring/LevelManagerEventBindings.h"
#include "game/wiring/ScoreManagerEventBindings.h"
#include "game/wiring/SettingsManagerEventBindings.h"
#include "game/wiring/UIManagerEventBindings.h"

namespace TolvekGame {

namespace {

// Covers the bindings that live in this folder; those for audio, haptics and input have their
// headers with their own subsystems.
void RegisterBindingTypes() {
  using namespace TolvekCore;
  static const bool registered = [] {
    engine::RegisterDataAsset<GameManagerEventBindings>("GameManagerEventBindings");
    engine::RegisterDataAsset<LevelManagerEventBindings>("LevelManagerEventBindings");
    engine::RegisterDataAsset<ScoreManagerEventBindings>("ScoreManagerEventBindings");
    engine::RegisterDataAsset<SettingsManagerEventBindings>("SettingsManagerEventBindings");
    engine::RegisterDataAsset<UIManagerEventBindings>("UIManagerEventBindings");
    return true;
  }();
  (void)registered;
}

// The framework's hooks that subsystems above it fill in.
void ConnectSubsystemHooks() {
  using InGame::Level;
  using InGame::UpgradeSystem::UpgradeStatic;
  using TolvekCore::Managers::GameManager;
  // Adding a handler is not repeatable the way a lookup is: without this guard a second call would
  // add each one again, and one level start would run each clearing step twice.
  static const bool connected = [] {
    // Works as a pair with the Disabling hook below: UpgradeStatic gets the game manager once its
    // records are loaded, and again to save when it is being disabled.
    GameManager::RecordsLoaded().Add(
        [](GameManager& game) { UpgradeStatic::SetButtonUpgradeDict(game); });
    GameManager::Disabling().Add(
        [](GameManager& game) { UpgradeStatic::SaveButtonUpgradeDict(game); });
    // What UpgradeStatic and BulletPowerStatic keep isn't held by a level object, so it doesn't go
    // away with the old level and is cleared at each start.
    Level::Starting().Add([] { UpgradeStatic::ClearOnLevelStart(); });
    Level::Starting().Add([] { InGame::BulletPowerStatic::ClearIgnorePowerShoot(); });
    return true;
  }();
  (void)connected;
}

}  // namespace

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  TolvekCore::RegisterCoreTypes();
  RegisterUtilTypes();
  TolvekCore::CoreMechanics::RegisterMotionTypes();
  RegisterFlowTypes();
  TolvekCore::RegisterAnalyticsTypes();
  InGame::RegisterProgressionTypes();
  RegisterPresentationTypes();
  TolvekCore::RegisterScreenTypes();
  InGame::RegisterWeaponTypes();
  RegisterInputTypes();
  InGame::RegisterTrackTypes();
  LevelEnd::RegisterLevelEndTypes();
  RegisterBindingTypes();
  ConnectSubsystemHooks();
}

}  // namespace TolvekGame
