#pragma once
// The player: the one entry point through which road objects, doors and the level end act on it.
// It ties the runner (UnitManager), the steering (the swerve controllers: the first moves the model
// holder, the others move other parts in step with it), the cameras and the weapons the costume
// carries. Exactly one exists: PlayerManager::Instance(), also registered in the object registry
// while enabled. Its game-state subscription ends when it is disabled or destroyed.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/GameStateSubscription.h"
#include "game/core/ITolvekObject.h"
#include "game/input/HorizontalSwerveInputController.h"
#include "game/input/PlayerCostume.h"
#include "game/input/UnitManager.h"
#include "game/motion/CartesianGetter.h"
#include "game/weapon/UpgradeType.h"
#include "game/weapon/WeaponHolder.h"

namespace TolvekGame::Player {

class PlayerManager : public engine::Component, public TolvekCore::Helpers::ITolvekObject {
 public:
  using SwerveController = TolvekCore::InputSystem::HorizontalSwerveInputController;

  engine::Handle<engine::GameObject> cameraFollower;
  engine::Handle<Units::UnitManager> unitManager;
  std::vector<engine::Handle<SwerveController>> swerveInputController;
  engine::Handle<engine::GameObject> model;
  engine::Handle<engine::GameObject> gyro;
  bool isOpenWeapon = true;
  engine::Handle<engine::GameObject> leftArmParent;
  engine::Handle<engine::GameObject> rightArmParent;
  engine::Handle<engine::GameObject> armOffsetParent;
  engine::Vector3 armOffsetParentDefaultOffset{0.0f, 0.041f, 0.0f};
  float leftXPos = -0.15f;  // local x of the arm parents while the weapons are hidden
  float rightXPos = 0.15f;
  float hideDuration = 0.15f;
  float showDuration = 0.15f;
  engine::TemplateRef<InGame::WeaponHolder> weaponHolderBlueprint;
  float bulletDefaultXOffset = 0.1f;  // bullet x offsets handed to the weapon holders
  float bulletEvenNumberOffset = 0.25f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("cameraFollower", cameraFollower);
    v("unitManager", unitManager);
    v("swerveInputController", swerveInputController);
    v("model", model);
    v("gyro", gyro);
    v("isOpenWeapon", isOpenWeapon);
    v("leftArmParent", leftArmParent);
    v("rightArmParent", rightArmParent);
    v("armOffsetParent", armOffsetParent);
    v("armOffsetParentDefaultOffset", armOffsetParentDefaultOffset);
    v("leftXPos", leftXPos);
    v("rightXPos", rightXPos);
    v("hideDuration", hideDuration);
    v("showDuration", showDuration);
    v("weaponHolderBlueprint", weaponHolderBlueprint);
    v("bulletDefaultXOffset", bulletDefaultXOffset);
    v("bulletEvenNumberOffset", bulletEvenNumberOffset);
  }

  // The enabled player, or null.
  static PlayerManager* Instance();

  int InstanceID() const override { return _instanceId; }
  void SetInstanceID(int id) override { _instanceId = id; }
  engine::GameObject* Gyro() const { return gyro.Get(); }
  PlayerCostume* CurrentCostume() const { return _currentCostume.Get(); }

  // Costumes subscribe; nothing raises it in this game.
  engine::CallbackList<> OnShoot;

  // --- What road objects call -------------------------------------------------------------------
  // Knock-back. With hideWeapons the weapons hide at once and show again when the speed turns
  // positive.
  void TakeImpact(bool goBack, bool hideWeapons);
  void Bump();
  // Ramp jump to targetTransform's height plus rampOffset; the road curve changes half-way, the
  // weapons hide at the start and show again at 0.7 of the jump.
  void Jump(engine::Transform& targetTransform,
            engine::AssetRef<Utility::CartesianGetter> cartesianGetter, float rampOffset,
            bool changeCamera);
  void Drop(engine::Transform& targetTransform,
            engine::AssetRef<Utility::CartesianGetter> cartesianGetter);
  void SpeedBoost(float power, float time);
  void OverrideSpeed(float speedValue, bool b);
  void Collect(float /*collectValue*/) {}
  void StopAllMovement();
  // Game state Finished, then the jump onto the podium's point; onArrived runs once there.
  void LevelEndSuccess(engine::Transform* podiumPoint, engine::TweenCallback onArrived);
  void HitLevelEndColumn();
  float CurrentDistance() const { return unitManager ? unitManager->CurrentDistance : 0.0f; }
  float CurrentSpeed() const { return unitManager ? unitManager->CurrentSpeed : 0.0f; }
  bool IsFall() const { return unitManager && unitManager->IsFall(); }

  // Stops the steering and lines the steered parts up with the first controller's target, the
  // camera follower left behind under the level (the player has fallen into a gap).
  void DisableInput();
  // Applies the road curve a jump or drop handed over, if any.
  void ChanceCartesian();
  Utility::CartesianGetter* PendingCartesian() const { return _pendingCartesian.Get(); }

  // --- Weapons: the arms ------------------------------------------------------------------------
  // Hiding is the arm move; the guns keep their state. Showing also returns every gun to its
  // default activation and fire permission.
  void HideWeapons();
  void ShowWeapons();
  // No weapon fires until a state shows them again (pause, finish, a fall).
  void StopShooting();
  // A holder for each gun on its arm, the bullet x offset growing by bulletEvenNumberOffset at
  // every second gun; with stopShooting none of them fires yet.
  void InitializeWeapons(const std::vector<engine::Handle<InGame::GunController>>& guns,
                         bool stopShooting);
  // A door's in-level weapon upgrade: the gun count rebuilds the guns, anything else goes to
  // every gun's settings.
  void UpgradeInGameValues(InGame::Interactable::DoorSystem::UpgradeType targetUpgradeType,
                           float upgradeLevel);
  const std::vector<engine::Handle<InGame::WeaponHolder>>& WeaponHolders() const {
    return _weaponHolders;
  }
  bool ArmsInitialized() const { return _armInitialized; }
  bool WeaponsInitialized() const { return _weaponsInitialized; }

  // --- Costume set-up ---------------------------------------------------------------------------
  void InitializeArm(engine::GameObject* leftArm, engine::GameObject* rightArm);
  void InitializeBallLocomotionCostumeTransforms(engine::GameObject* rotationTransform,
                                                 engine::GameObject* gyroTransform);
  void SyncCostume(PlayerCostume* costume) { _currentCostume = costume; }

  void GameStateChanged(TolvekCore::Utility::GameState state);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void KillArmTweens();

  int _instanceId = 0;
  bool _started = false;
  engine::Handle<PlayerCostume> _currentCostume;
  engine::AssetRef<Utility::CartesianGetter> _pendingCartesian;
  float _armDistance = 0.0f;
  bool _armInitialized = false;
  bool _weaponsInitialized = false;
  std::vector<engine::Handle<InGame::WeaponHolder>> _weaponHolders;
  engine::Tween _leftArmHide;
  engine::Tween _rightArmHide;
  TolvekCore::Utility::GameStateSubscription _stateSubscription;
};

}  // namespace TolvekGame::Player
