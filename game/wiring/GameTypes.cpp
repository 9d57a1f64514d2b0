#include "game/wiring/GameTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/authoring/EngineTypes.h"
#include "game/analytics/AuthoredTypes.h"
#include "game/core/AuthoredTypes.h"
#include "game/flow/AuthoredTypes.h"
#include "game/input/InputTypes.h"
#include "game/presentation/PresentationTypes.h"
#include "game/presentation/ScreenTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/util/AuthoredTypes.h"
#include "game/weapon/WeaponTypes.h"
#include "game/wiring/GameManagerEventBindings.h"
#include "game/wiring/LevelManagerEventBindings.h"
#include "game/wiring/ScoreManagerEventBindings.h"
#include "game/wiring/SettingsManagerEventBindings.h"

namespace TolvekGame {

namespace {

void RegisterBindingTypes() {
  using namespace TolvekCore;
  static const bool registered = [] {
    engine::RegisterDataAsset<GameManagerEventBindings>("GameManagerEventBindings");
    engine::RegisterDataAsset<LevelManagerEventBindings>("LevelManagerEventBindings");
    engine::RegisterDataAsset<ScoreManagerEventBindings>("ScoreManagerEventBindings");
    engine::RegisterDataAsset<SettingsManagerEventBindings>("SettingsManagerEventBindings");
    return true;
  }();
  (void)registered;
}

}  // namespace

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  TolvekCore::RegisterCoreTypes();
  RegisterUtilTypes();
  RegisterFlowTypes();
  TolvekCore::RegisterAnalyticsTypes();
  InGame::RegisterProgressionTypes();
  RegisterPresentationTypes();
  TolvekCore::RegisterScreenTypes();
  InGame::RegisterWeaponTypes();
  RegisterInputTypes();
  RegisterBindingTypes();
}

}  // namespace TolvekGame
