/*
 * Registers this module's components and data assets with the engine under fixed string names.
 * RegisterInputTypes does its work inside the initialiser of a function-local static, so the first
 * call registers every type listed and later calls pass straight through. Components are
 * registered before data assets, and the road curve type is among the assets.
 */
#include "game/input/InputTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/input/EmptyRoad.h"
#include "game/input/HorizontalSwerveInputController.h"
#include "game/input/HorizontalSwerveSettings.h"
#include "game/input/InputActions.h"
#include "game/input/InputManager.h"
#include "game/input/InputManagerEventBindings.h"
#include "game/input/LevelEndPlayerDetector.h"
#include "game/input/PlayerCostume.h"
#include "game/input/PlayerDetector.h"
#include "game/input/PlayerManager.h"
#include "game/input/SwerveToRotate.h"
#include "game/input/SwipeInputController.h"
#include "game/input/TestInput.h"
#include "game/input/UnitLocomotion.h"
#include "game/input/UnitManager.h"
#include "game/input/UnitSettings.h"
#include "game/motion/CartesianGetter.h"

namespace TolvekGame {

void RegisterInputTypes() {
  // The language runs this initialiser once, even when several threads call at the same time; the
  // value itself carries no information and only gives the static something to hold.
  static const bool registered = [] {
    using namespace TolvekCore::InputSystem;
    engine::RegisterComponent<TolvekCore::Managers::InputManager>("InputManager");
    engine::RegisterComponent<HorizontalSwerveInputController>("HorizontalSwerveInputController");
    engine::RegisterComponent<SwipeInputController>("SwipeInputController");
    engine::RegisterComponent<TestInput>("TestInput");
    engine::RegisterComponent<Units::UnitManager>("UnitManager");
    engine::RegisterComponent<Units::UnitLocomotion>("UnitLocomotion");
    engine::RegisterComponent<Player::PlayerManager>("PlayerManager");
    engine::RegisterComponent<Player::PlayerDetector>("PlayerDetector");
    engine::RegisterComponent<Player::LevelEndPlayerDetector>("LevelEndPlayerDetector");
    engine::RegisterComponent<Player::PlayerCostume>("PlayerCostume");
    engine::RegisterComponent<Player::PlayerCostumeController>("PlayerCostumeController");
    engine::RegisterComponent<Player::SwerveToRotate>("SwerveToRotate");
    engine::RegisterComponent<InGame::EmptyRoad>("EmptyRoad");
    // The name differs from the type here: InputActionAssetData is registered as InputActionAsset,
    // so the type's own name would not match. The other entries use the type name without its
    // namespace.
    engine::RegisterDataAsset<InputActionAssetData>("InputActionAsset");
    engine::RegisterDataAsset<HorizontalSwerveSettings>("HorizontalSwerveSettings");
    engine::RegisterDataAsset<TolvekCore::InputManagerEventBindings>("InputManagerEventBindings");
    engine::RegisterDataAsset<Units::UnitSettings>("UnitSettings");
    engine::RegisterDataAsset<Units::PlayerUnitSettings>("PlayerUnitSettings");
    engine::RegisterDataAsset<Units::UnitBumpEffectSettings>("UnitBumpEffectSettings");
    engine::RegisterDataAsset<Player::PlayerData>("PlayerData");
    engine::RegisterDataAsset<Utility::CartesianGetter>("CartesianGetter");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame
