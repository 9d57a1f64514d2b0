/*
 * Decides from the game state whether a unit runs, and passes jumps, hits and boosts on to its
 * UnitLocomotion. Initialize constructs the locomotion and starts listening; OnDisable drops the
 * listeners and OnEnable restores them. _running gates the per-frame step, while _stopped blocks
 * state changes from setting it again.
 */
#include "game/input/UnitManager.h"

#include "engine/scene/GameObject.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/input/PlayerManager.h"
#include "game/presentation/StateDrivenCameraManager.h"

namespace TolvekGame::Units {

using TolvekCore::Helpers::TolvekObjectHelper;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

// The locomotion is constructed before subscribing, so its speeds are filled in by the time a
// state can start the per-frame step.
void UnitManager::Initialize() {
  unitLocomotion->Construct(unitSettings.Get(), this);
  Subscribe();
}

// Reached from both Initialize and OnEnable; the test on _fallListener keeps the player from
// reacting twice to one fall.
void UnitManager::Subscribe() {
  if (isPlayer && !_fallListener) {
    _fallListener = unitLocomotion->OnFalling.Add([this] { FireOnFall(); });
  }
  _stateSubscription.Begin([this](GameState state) { FireOnGameStateChanged(state); });
}

// Once _stopped is set, later states are ignored, so Bonus after Finished does not restart the
// unit. The default case only pauses: the next running state resumes it.
void UnitManager::FireOnGameStateChanged(GameState state) {
  if (_stopped) return;
  switch (state) {
    case GameState::InGame:
    case GameState::Bonus:
    case GameState::SimulationInGame:
      _running = true;
      break;
    case GameState::Finished:
      _running = false;
      _stopped = true;
      break;
    default:
      _running = false;
      break;
  }
}

void UnitManager::StopAllMovement() {
  _running = false;
  _stopped = true;
}

// _stopped must be cleared first, or the call below would return at once. The current state is
// replayed because no change may be coming; if it is still Finished, the unit is stopped again.
void UnitManager::OpenMovement() {
  _stopped = false;
  if (GameStateHandler* handler = GameStateHandler::Instance()) {
    FireOnGameStateChanged(handler->CurrentState());
  }
}

// While not running, CurrentDistance and CurrentSpeed keep their last values; the speed does not
// fall to zero.
void UnitManager::Update() {
  if (!_running) return;
  MoveResult result = unitLocomotion->MoveForward();
  CurrentDistance = result.distance;
  CurrentSpeed = result.speed;
}

engine::Sequence UnitManager::Jump(engine::Vector3 targetPosition, float rampOffset,
                                   bool changeCamera, engine::TweenCallback onStart,
                                   engine::TweenCallback onComplete) {
  _jumpOnStart = std::move(onStart);
  _lastJump = unitLocomotion->Jump(targetPosition, rampOffset);
  _lastJump
      .OnStart([this, changeCamera] {
        // Moved out before the call, so it runs at most once and may itself request another jump.
        // It runs before the camera changes.
        engine::TweenCallback started = std::move(_jumpOnStart);
        if (started) started();
        if (!changeCamera) return;
        using TolvekCore::Managers::StateDrivenCameraManager;
        if (auto* cameras = TolvekCore::Helpers::Singleton::Get<StateDrivenCameraManager>()) {
          cameras->ChangeCameraState(TolvekCore::Managers::TolvekCameraState::Special1);
        }
      })
      .OnComplete(std::move(onComplete));
  return _lastJump;
}

engine::Tween UnitManager::Drop(engine::Vector3 targetPosition, engine::TweenCallback onStart,
                                engine::TweenCallback onComplete) {
  _lastDrop = unitLocomotion->Drop(targetPosition);
  _lastDrop.OnStart(std::move(onStart)).OnComplete(std::move(onComplete));
  return _lastDrop;
}

void UnitManager::Hit(engine::TweenCallback backToPositiveSpeed) {
  unitLocomotion->HitSomething(std::move(backToPositiveSpeed));
}

void UnitManager::Bump() {
  unitLocomotion->Bump();
}

void UnitManager::HitLevelEndColumn() {
  unitLocomotion->HitLevelEndColumn();
}

void UnitManager::LevelEndSuccessAnim(engine::Transform* podiumPoint,
                                      engine::TweenCallback onArrived) {
  unitLocomotion->LevelEndSuccessAnim(podiumPoint, std::move(onArrived));
}

void UnitManager::SpeedBoost(float power, float time) {
  unitLocomotion->SpeedBoost(power, time);
}

void UnitManager::OverrideSpeed(float speed, bool canOverride) {
  unitLocomotion->OverrideSpeed(speed, canOverride);
}

void UnitManager::InitializeUnitLocomotionCostumeTransforms(engine::GameObject* rotationTransform,
                                                            engine::GameObject* gyroTransform) {
  unitLocomotion->InitializeCostumeTransforms(rotationTransform, gyroTransform);
}

// Runs inside MoveForward, before that frame's movement is applied.
void UnitManager::FireOnFall() {
  if (auto* player = Player::PlayerManager::Instance()) {
    player->HideWeapons();
    player->DisableInput();
  }
}

void UnitManager::OnEnable() {
  // Set before registering, so InstanceID is already right when the registry receives this object.
  _instanceId = GetGameObject().GetInstanceID();
  TolvekObjectHelper::AddObj<UnitManager>(this);
  // Back after being disabled: listen again (the first time, Initialize does).
  if (unitLocomotion && unitLocomotion->IsConstructed()) Subscribe();
}

// Clearing the listener id lets Subscribe add the fall listener again on the next enable. _stopped
// is left alone, so a finished unit stays stopped when it comes back.
void UnitManager::OnDisable() {
  TolvekObjectHelper::RemoveObj<UnitManager>(this);
  if (unitLocomotion && _fallListener) unitLocomotion->OnFalling.Remove(_fallListener);
  _fallListener = {};
  _lastDrop.Kill();
  _lastJump.Kill();
  _stateSubscription.End();
}

}  // namespace TolvekGame::Units
