/*
 * Runs the player as one object driven by game states and callers: it holds the registered
 * instance, moves the weapon arms in and out, swaps the steering curve and passes movement to
 * unitManager. GameStateChanged maps each state to camera, weapon and shooting changes. The arms
 * move only after InitializeArm and InitializeWeapons have both run with isOpenWeapon set, so the
 * costume must deliver arms and guns first. Jump and Drop park the new curve in _pendingCartesian,
 * and a delayed ChanceCartesian applies it to the swerve controllers partway through.
 */
#include "game/input/PlayerManager.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/flow/Level.h"
#include "game/input/SwerveFreeze.h"
#include "game/presentation/StateDrivenCameraManager.h"
#include "game/weapon/GunController.h"

namespace TolvekGame::Player {

using TolvekCore::Helpers::Singleton;
using TolvekCore::Helpers::TolvekObjectHelper;
using TolvekCore::Managers::StateDrivenCameraManager;
using TolvekCore::Managers::TolvekCameraState;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

namespace {

engine::Handle<PlayerManager> g_instance;

// Shares are fractions of the move's duration: in a 2 s jump the curve changes at 1.0 s and the
// weapons return at 1.4 s.
constexpr float kShowWeaponsShare = 0.7f;
constexpr float kCameraBlendSeconds = 0.5f;
constexpr float kCurveChangeShare = 0.5f;

}  // namespace

PlayerManager* PlayerManager::Instance() {
  return g_instance.Get();
}

void PlayerManager::OnEnable() {
  g_instance = this;
  _instanceId = GetGameObject().GetInstanceID();
  TolvekObjectHelper::AddObj<PlayerManager>(this);
  // The first enable comes before Start, which subscribes once unitManager is initialised; later
  // enables subscribe here, since OnDisable ended the subscription.
  if (_started) Subscribe();
}

void PlayerManager::Start() {
  // unitManager must be assigned; the methods here use it without a check.
  unitManager->Initialize();
  if (auto* cameras = Singleton::Get<StateDrivenCameraManager>()) {
    engine::Transform* follow = cameraFollower ? &cameraFollower->GetTransform() : nullptr;
    for (TolvekCameraState state :
         {TolvekCameraState::Preparing, TolvekCameraState::Game, TolvekCameraState::Bonus}) {
      cameras->ChangeCameraFollow(state, follow);
    }
    cameras->ChangeCameraState(TolvekCameraState::Preparing);
  }
  Subscribe();
  _started = true;
}

void PlayerManager::OnDisable() {
  KillArmTweens();
  TolvekObjectHelper::RemoveObj<PlayerManager>(this);
  _stateSubscription.End();
  // Cleared only if it still names this player, so disabling an old one does not unregister a
  // newer one that has taken its place.
  if (g_instance == this) g_instance = nullptr;
}

void PlayerManager::Subscribe() {
  _stateSubscription.Begin([this](GameState state) { GameStateChanged(state); });
}

namespace {

// Blends to the camera state over half a second, unless it is the state already.
void BlendCameraTo(TolvekCameraState state) {
  auto* cameras = Singleton::Get<StateDrivenCameraManager>();
  if (!cameras || cameras->CurrentState == state) return;
  // The blend time is set first so that the change that follows uses it.
  cameras->ChangeEaseInOutTime(kCameraBlendSeconds);
  cameras->ChangeCameraState(state);
}

}  // namespace

void PlayerManager::GameStateChanged(GameState state) {
  switch (state) {
    case GameState::InGame:
      BlendCameraTo(TolvekCameraState::Game);
      ShowWeapons();
      break;
    case GameState::Bonus:
      ShowWeapons();
      break;
    // The arms stay where they are; only firing and gun animations stop.
    case GameState::Paused:
    case GameState::Finished:
      StopShooting();
      break;
    case GameState::SimulationInGame:
      BlendCameraTo(TolvekCameraState::Special2);
      HideWeapons();
      break;
    case GameState::GameStarted:
    case GameState::Init:
    case GameState::Store:
      HideWeapons();
      break;
  }
}

void PlayerManager::TakeImpact(bool goBack, bool hideWeapons) {
  // goBack gates everything: without it hideWeapons has no effect either.
  if (!goBack) return;
  if (hideWeapons) {
    HideWeapons();
    unitManager->Hit([this] { ShowWeapons(); });
  } else {
    unitManager->Hit(nullptr);
  }
}

void PlayerManager::Bump() {
  unitManager->Bump();
}

void PlayerManager::Jump(engine::Transform& targetTransform,
                         engine::AssetRef<Utility::CartesianGetter> cartesianGetter,
                         float rampOffset, bool changeCamera) {
  // The player's own x is kept, so a jump does not shift sideways: from x 1.5 to a target at (0,
  // 4, 60) the landing point is (1.5, 4, 60).
  const engine::Vector3 target{GetTransform().Position().x, targetTransform.Position().y,
                               targetTransform.Position().z};
  // Stored until the delayed ChanceCartesian; a later Jump or Drop before then replaces it.
  _pendingCartesian = std::move(cartesianGetter);
  engine::Sequence jump = unitManager->Jump(
      target, rampOffset, changeCamera, [this] { HideWeapons(); }, nullptr);
  const float duration = jump.Duration();
  engine::TweenSystem& tweens = engine::Tweens();
  tweens.DelayedCall(
      *this, kShowWeaponsShare * duration, [this] { ShowWeapons(); }, true);
  tweens.DelayedCall(
      *this, kCurveChangeShare * duration, [this] { ChanceCartesian(); }, true);
}

void PlayerManager::Drop(engine::Transform& targetTransform,
                         engine::AssetRef<Utility::CartesianGetter> cartesianGetter) {
  _pendingCartesian = std::move(cartesianGetter);
  // Unlike Jump, the whole target position is used, x included, and the weapons return through the
  // callback given to Drop rather than at a share of its duration.
  engine::Tween drop = unitManager->Drop(
      targetTransform.Position(), [this] { HideWeapons(); }, [this] { ShowWeapons(); });
  engine::Tweens().DelayedCall(
      *this, kCurveChangeShare * drop.Duration(), [this] { ChanceCartesian(); }, true);
}

void PlayerManager::SpeedBoost(float power, float time) {
  unitManager->SpeedBoost(power, time);
}

void PlayerManager::OverrideSpeed(float speedValue, bool b) {
  unitManager->OverrideSpeed(speedValue, b);
}

void PlayerManager::StopAllMovement() {
  unitManager->StopAllMovement();
  for (auto& controller : swerveInputController) {
    if (controller) controller->DisableInput = true;
  }
}

void PlayerManager::LevelEndSuccess(engine::Transform* podiumPoint,
                                    engine::TweenCallback onArrived) {
  if (auto* cameras = Singleton::Get<StateDrivenCameraManager>()) {
    cameras->ChangeCameraState(TolvekCameraState::Special2);
  }
  // The state changes before the animation starts; without a GameStateHandler the animation is
  // still requested.
  if (auto* state = GameStateHandler::Instance()) state->ChangeGameState(GameState::Finished);
  unitManager->LevelEndSuccessAnim(podiumPoint, std::move(onArrived));
}

void PlayerManager::HitLevelEndColumn() {
  if (auto* state = GameStateHandler::Instance()) state->ChangeGameState(GameState::Finished);
  unitManager->HitLevelEndColumn();
}

void PlayerManager::DisableInput() {
  TolvekCore::InputSystem::SwervePartsToFreeze parts;
  parts.runnerParent = GetTransform().Parent();
  parts.cameraFollower = cameraFollower ? &cameraFollower->GetTransform() : nullptr;
  parts.gyro = gyro ? &gyro->GetTransform() : nullptr;
  // The camera stays behind while the player sinks.
  if (auto* level = Singleton::Get<InGame::Level>()) parts.level = &level->GetTransform();
  TolvekCore::InputSystem::FreezeSwerve(swerveInputController, parts, [this] {
    // Gives the arm parent the model's local position, so the arms keep to the model.
    if (armOffsetParent && model) {
      armOffsetParent->GetTransform().SetLocalPosition(model->GetTransform().LocalPosition());
    }
  });
}

void PlayerManager::ChanceCartesian() {
  // Empty after the first use, so a second delayed call does nothing, and a move given no curve
  // keeps the current one.
  if (!_pendingCartesian) return;
  for (auto& controller : swerveInputController) {
    if (!controller) continue;
    controller->SetCartesian(_pendingCartesian);
    controller->SetCartesianAfterChange();
  }
  _pendingCartesian = {};
}

void PlayerManager::HideWeapons() {
  if (!isOpenWeapon || !_armInitialized || !_weaponsInitialized) return;
  engine::TweenSystem& tweens = engine::Tweens();
  // Only x is changed, with y and z read as they are now; the tween is kept so that KillArmTweens
  // can stop it.
  _leftArmHide = tweens.LocalMove(leftArmParent->GetTransform(),
                                  {leftXPos, leftArmParent->GetTransform().LocalPosition().y,
                                   leftArmParent->GetTransform().LocalPosition().z},
                                  hideDuration);
  _rightArmHide = tweens.LocalMove(rightArmParent->GetTransform(),
                                   {rightXPos, rightArmParent->GetTransform().LocalPosition().y,
                                    rightArmParent->GetTransform().LocalPosition().z},
                                   hideDuration);
}

void PlayerManager::ShowWeapons() {
  if (!isOpenWeapon || !_armInitialized || !_weaponsInitialized) return;
  for (const auto& holder : _weaponHolders) {
    if (holder) holder->ShowWeapon();
  }
  engine::TweenSystem& tweens = engine::Tweens();
  engine::Transform& left = leftArmParent->GetTransform();
  engine::Transform& right = rightArmParent->GetTransform();
  // The shown arms sit mirrored about the centre: with _armDistance 0.4, left goes to x -0.4 and
  // right to 0.4.
  tweens.LocalMove(left, {-_armDistance, left.LocalPosition().y, left.LocalPosition().z},
                   showDuration);
  tweens.LocalMove(right, {_armDistance, right.LocalPosition().y, right.LocalPosition().z},
                   showDuration);
}

void PlayerManager::StopShooting() {
  for (const auto& holder : _weaponHolders) {
    if (!holder) continue;
    holder->StopShooting();
    if (InGame::GunController* gun = holder->GetGunController()) gun->StopAnimations();
  }
}

void PlayerManager::InitializeWeapons(
    const std::vector<engine::Handle<InGame::GunController>>& guns, bool stopShooting) {
  // Old holders go first, even when isOpenWeapon is off, so a rebuild does not leave two sets.
  for (const auto& holder : _weaponHolders) {
    if (holder) GetWorld().Destroy(&holder->GetGameObject());
  }
  _weaponHolders.clear();
  if (!isOpenWeapon) return;
  float xOffset = bulletDefaultXOffset;
  for (size_t i = 0; i < guns.size(); ++i) {
    InGame::GunController* gun = guns[i].Get();
    if (!gun) continue;
    engine::GameObject* arm = gun->IsLeft() ? leftArmParent.Get() : rightArmParent.Get();
    // Guns share an offset in pairs: with default 0.1 and step 0.2, guns 0 and 1 use 0.1, guns 2
    // and 3 use 0.3, and gun 4 uses 0.5. Index 0 is excluded so that the first pair keeps the
    // default.
    if (i % 2 == 0 && i != 0) xOffset += bulletEvenNumberOffset;
    // Without an arm parent the holder goes under the player itself.
    InGame::WeaponHolder* holder =
        weaponHolderBlueprint.Instantiate(arm ? &arm->GetTransform() : &GetTransform());
    if (!holder) continue;
    holder->PlayerInitialize(*gun, xOffset, gyro);
    _weaponHolders.push_back(holder);
  }
  _weaponsInitialized = true;
  if (!stopShooting) return;
  // No null check is needed: the list was just refilled with holders that were made.
  for (const auto& holder : _weaponHolders) holder->DisableFireBullet();
}

void PlayerManager::UpgradeInGameValues(
    InGame::Interactable::DoorSystem::UpgradeType targetUpgradeType, float upgradeLevel) {
  using Type = InGame::Interactable::DoorSystem::UpgradeType;
  if (targetUpgradeType == Type::GunCount) {
    if (PlayerCostume* costume = _currentCostume.Get()) {
      // Rounded down to whole guns: 1.8 adds 1, and -0.5 removes 1. The costume rebuilds the guns
      // and carries their bonuses over, so the loop below is skipped.
      costume->ReInitWeapons(static_cast<int>(std::floor(upgradeLevel)));
    }
    return;
  }
  for (const auto& holder : _weaponHolders) {
    InGame::GunController* gun = holder ? holder->GetGunController() : nullptr;
    if (gun && gun->GunSettings()) {
      gun->GunSettings()->ApplyTemporaryUpgrade(upgradeLevel, targetUpgradeType);
    }
  }
}

void PlayerManager::KillArmTweens() {
  _leftArmHide.Kill();
  _rightArmHide.Kill();
}

void PlayerManager::InitializeArm(engine::GameObject* leftArm, engine::GameObject* rightArm) {
  if (!isOpenWeapon) return;
  // An absent costume arm is skipped, but the parents used here are not checked and must be
  // assigned when isOpenWeapon is on.
  if (leftArm) leftArm->GetTransform().SetParent(&leftArmParent->GetTransform());
  if (rightArm) rightArm->GetTransform().SetParent(&rightArmParent->GetTransform());
  engine::Transform& offset = armOffsetParent->GetTransform();
  offset.SetLocalPosition(offset.LocalPosition() + armOffsetParentDefaultOffset);
  _armInitialized = true;
}

void PlayerManager::InitializeBallLocomotionCostumeTransforms(engine::GameObject* rotationTransform,
                                                              engine::GameObject* gyroTransform) {
  unitManager->InitializeUnitLocomotionCostumeTransforms(rotationTransform, gyroTransform);
}

}  // namespace TolvekGame::Player
