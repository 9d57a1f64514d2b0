/*
 * Turns horizontal pointer drags into sideways movement of a target along a curve, with a yaw turn
 * that eases back to straight. Input comes from polling in Update or from the touch event
 * handlers, and both drive the same started, performing and ended flags. Move reads those flags
 * and either ends the drag or performs one step of it. The flat position is kept in
 * _currentPosition, and SetCartesianSwervePosition places the target on the curve from its x.
 * updateType selects whether polled movement and the return to straight run per frame or per
 * physics step.
 */
#include "game/input/HorizontalSwerveInputController.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"
#include "game/core/Singleton.h"
#include "game/flow/LoadingScreen.h"
#include "game/input/InputManager.h"
#include "game/motion/Mathc.h"

namespace TolvekCore::InputSystem {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Utility::GameState;
using Utility::InitType;
using Utility::UpdateType;

namespace {

constexpr float kDefaultRotateAngle = 30.0f;
constexpr float kYawBlendRate = 5.0f;
constexpr float kBarelyMoving = 0.075f;

// Brings a small negative angle into the 0 to 360 range: -30 becomes 330. One turn is added at
// most.
float PositiveAngle(float degrees) {
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

bool InLoadingScreen() {
  return LoadingScreenSystems::LoadingStateHandler::InLoadingScreen();
}

}  // namespace

// Scales pointer distance by screen width, so a drag over the same share of the screen moves the
// target equally far. On a screen twice the default width the factor is halved. The width is the
// one read in Awake.
float HorizontalSwerveInputController::MinDistanceToMove() const {
  return DefaultScreenWidth / _currentScreenWidth * swerveSettings->MinDistanceToMove();
}

float HorizontalSwerveInputController::MinSwerveDelta() const {
  return swerveSettings->MinSwerveDelta();
}

// The movement and rotation methods dereference the result, so targetTransform must be set before
// Start.
engine::Transform* HorizontalSwerveInputController::TargetTransform() const {
  return targetTransform ? &targetTransform->GetTransform() : nullptr;
}

void HorizontalSwerveInputController::Awake() {
  _currentScreenWidth = static_cast<float>(GetWorld().GetInput().ScreenSize().x);
  if (initOn == InitType::Awake) Init();
}

void HorizontalSwerveInputController::OnEnable() {
  if (initOn == InitType::Enable) Init();
  // The first enable comes before Start, which subscribes itself; only later enables need to renew
  // the subscription that OnDisable ended.
  if (_started) Subscribe();
}

void HorizontalSwerveInputController::Start() {
  SetCartesianSwervePosition(_currentPosition.x, LeftBound(), RightBound());
  if (auto* inputManager = Helpers::Singleton::Get<Managers::InputManager>()) {
    inputManager->UpdateType = updateType;
  }
  Subscribe();
  if (rotateObject && rotateAngle == 0.0f) rotateAngle = kDefaultRotateAngle;
  // The parent's right axis gives the swerve direction. A target without a parent uses its own.
  if (!parentTransform) {
    engine::Transform* parent = TargetTransform()->Parent();
    parentTransform = parent ? &parent->GetGameObject() : targetTransform.Get();
  }
  if (initOn == InitType::Start) Init();
  _started = true;
}

void HorizontalSwerveInputController::OnDisable() {
  _stateSubscription.End();
}

void HorizontalSwerveInputController::Subscribe() {
  _stateSubscription.Begin([this](GameState state) { DisableInputByGameState(state); });
}

void HorizontalSwerveInputController::EnableInputWithEventRegister(Vector3 currentLocalPosToSet) {
  _currentPosition = currentLocalPosToSet;
  DisableInput = false;
}

void HorizontalSwerveInputController::DisableInputByGameState(GameState state) {
  // Every state other than Store turns input back on, even if it was disabled for another reason.
  DisableInput = state == GameState::Store;
  if (DisableInput) EndTouch(false);
}

void HorizontalSwerveInputController::SetCartesianAfterChange() {
  SetCartesianSwervePosition(_currentPosition.x, LeftBound(), RightBound());
}

void HorizontalSwerveInputController::SetCartesianSwervePosition(float currentXPos, float leftBound,
                                                                 float rightBound) {
  const TolvekGame::Utility::CartesianGetter& curve = *cartesianGetter;
  const int resolution = curve.Resolution();
  // The flat x is turned into a whole index along the curve, so the target moves in steps. With
  // bounds -2 and 2 and a resolution of 100, each step is 0.04 wide.
  const int i = static_cast<int>(Helpers::Mathc::ClampedMap(currentXPos, leftBound, rightBound, 0.0,
                                                            static_cast<double>(resolution)));
  const float step = std::fabs(rightBound - leftBound) / static_cast<float>(resolution);
  const Vector3 lifted = curve.GetCartesianOffsettedYPosition(step, i, leftBound);
  const Vector3 plain = curve.GetXYPos(step, i, leftBound);
  // The direction from the plain point to the lifted one gives the lean. The angle has no sign, so
  // the left half of the curve negates it below.
  const float angle = Vector3::Angle(Vector3::Up(), (lifted - plain).Normalized());

  engine::Transform& target = *TargetTransform();
  const Vector3 euler = target.LocalEulerAngles();
  // Only the z angle is replaced, which preserves the yaw that the swerve rotation is blending.
  target.SetLocalRotation(Quaternion::Euler(euler.x, euler.y, plain.x < 0.0f ? -angle : angle));
  // The clamp limits only the placed x; _currentPosition and the lean keep the unclamped values.
  const float x = canClamp ? engine::Mathf::Clamp(lifted.x, -clampBound, clampBound) : lifted.x;
  target.SetLocalPosition({x, lifted.y, lifted.z});
}

// Both cached positions follow the pointer, so the distance covered while input was off does not
// become a jump when it returns.
void HorizontalSwerveInputController::DisableInputMovements(Vector2 currentTouchPos,
                                                            bool disableRotation) {
  _cachedCurrentTouchPosition = currentTouchPos;
  _cachedOldTouchPosition = currentTouchPos;
  EndTouch(disableRotation);
}

// OnEndedTouch is raised on each call, even when no drag was running. Update comes here every
// frame while input is disabled, so listeners must accept repeats.
void HorizontalSwerveInputController::EndTouch(bool disableRotation) {
  _touchPerforming = false;
  _touchEnded = false;
  if (!disableRotation) RotateToZeroByYAxis();
  _touchStarted = false;
  OnEndedTouch.Invoke();
}

bool HorizontalSwerveInputController::IsRaycastHittingUIObject(Vector2 position) const {
  auto* ui = GetWorld().GetSystem<engine::ui::UISystem>();
  return ui && ui->IsPointOverUI(position);
}

// Unlike EndTouch, this starts no return to straight; one already under way carries on.
void HorizontalSwerveInputController::ResetOverUI(Vector2 position) {
  _cachedCurrentTouchPosition = position;
  _cachedOldTouchPosition = position;
  _touchStarted = false;
  _touchPerforming = false;
  _touchEnded = false;
  OnEndedTouch.Invoke();
}

void HorizontalSwerveInputController::BeginTouch(Vector2 position) {
  _cachedOldTouchPosition = position;
  if (!_firstTouchReported) {
    OnFirstTouch.Invoke();
    _firstTouchReported = true;
  }
  _touchStarted = true;
}

// The checks run in a fixed order: loading ignores input altogether, disabled input ends the
// touch, and a pointer over the UI drops the drag before any button state is read.
void HorizontalSwerveInputController::Update() {
  if (InLoadingScreen()) return;
  const engine::Input& input = GetWorld().GetInput();
  const Vector2 pointer = input.PointerPosition();
  if (DisableInput) {
    DisableInputMovements(pointer, false);
    return;
  }
  if (IsRaycastHittingUIObject(pointer)) {
    ResetOverUI(pointer);
    return;
  }
  // The release is only marked here; Move ends the drag, which in Fixed mode waits for the next
  // physics step.
  if (input.PointerReleasedThisFrame() && _initialized) {
    _touchStarted = false;
    _touchPerforming = false;
    _touchEnded = true;
  }
  if (input.PointerHeld()) {
    // This check must come before BeginTouch. A press is then started in one frame and performing
    // in the next held one; the other way round, both would happen in the same frame.
    if (_initialized && !_touchPerforming && _touchStarted) {
      _touchStarted = false;
      _touchPerforming = true;
    }
    if (_initialized && !_touchStarted && !_touchPerforming) BeginTouch(pointer);
  }
  if (updateType == UpdateType::Normal) Move(pointer, engine::Time::DeltaTime());
}

void HorizontalSwerveInputController::FixedUpdate() {
  ++_physicsSteps;
  if (updateType == UpdateType::Fixed) {
    Move(GetWorld().GetInput().PointerPosition(), engine::Time::FixedDeltaTime());
  }
  // The return to straight waits for physics steps unless the controller runs each frame.
  if (_rotatingToZero && updateType != UpdateType::Normal && _rotateStepMark != _physicsSteps) {
    _rotateStepMark = _physicsSteps;
    _rotatingToZero = RotateToZeroStep();
  }
}

void HorizontalSwerveInputController::LateUpdate() {
  const int64_t frame = engine::Time::FrameCount();
  // The same guard by frame number: a return step taken during this frame's Update is not repeated
  // here.
  if (_rotatingToZero && updateType == UpdateType::Normal && _rotateStepMark != frame) {
    _rotateStepMark = frame;
    _rotatingToZero = RotateToZeroStep();
  }
}

void HorizontalSwerveInputController::Move(Vector2 position, float deltaTime) {
  if (DisableInput) return;
  // The ended flag is tested first, so a release takes precedence over a drag still marked as
  // performing.
  if (_touchEnded) {
    EndTouch(false);
  } else if (_touchPerforming) {
    PerformTouch(position, deltaTime);
  }
}

void HorizontalSwerveInputController::PerformTouch(Vector2 position, float dt) {
  _cachedCurrentTouchPosition = position;
  const Vector2 old = _cachedOldTouchPosition;
  const float distance = (position - old).Magnitude();
  // The old position is left unchanged on this path, so slow movement adds up over several calls
  // until it reaches the threshold and counts as a swerve.
  if (distance < MinSwerveDelta()) {
    OnHoldingAndNotSwerving.Invoke();
    RotateToZeroByYAxis();
    return;
  }
  const Vector3 previous = _currentPosition;
  if (position.x > old.x) {
    OnSwerveRight.Invoke(distance);
  } else if (position.x < old.x) {
    OnSwerveLeft.Invoke(distance);
  }
  const float right = RightBound();
  const float stepLength = distance * MinDistanceToMove();
  const Vector3 direction = parentTransform->GetTransform().Right().Normalized();
  // The position is tested before the step and cut back to the bound after it, so a large drag
  // ends exactly on the bound. Reaching the bound also starts the return to straight.
  if (_currentPosition.x <= right && position.x > old.x) {
    RotateTargetTransformAtYAxis(rotateAngle, dt);
    _currentPosition += direction * stepLength;
    if (_currentPosition.x > right) {
      _currentPosition.x = right;
      RotateToZeroByYAxis();
    }
  }
  const float left = LeftBound();
  if (position.x < old.x && _currentPosition.x >= left) {
    RotateTargetTransformAtYAxis(-rotateAngle, dt);
    _currentPosition -= direction * stepLength;
    if (_currentPosition.x < left) {
      _currentPosition.x = left;
      RotateToZeroByYAxis();
    }
  }
  // Pushing against a bound leaves the position almost unchanged, so the target straightens
  // although the pointer is still moving.
  if (Vector3::Distance(previous, _currentPosition) < kBarelyMoving) RotateToZeroByYAxis();
  // Only the x part of the step along the parent's right axis is kept; height and depth come from
  // the curve.
  _currentPosition.y = 0.0f;
  _currentPosition.z = 0.0f;
  SetCartesianSwervePosition(_currentPosition.x, left, right);
  _cachedOldTouchPosition = position;
}

void HorizontalSwerveInputController::RotateTargetTransformAtYAxis(float endValue,
                                                                   float deltaTime) {
  if (!rotateObject) return;
  engine::Transform& target = *TargetTransform();
  const Vector3 euler = target.LocalEulerAngles();
  // Pitch and roll are taken from the current rotation, so the blend aims at a new yaw only. With
  // a delta of 0.02 the rate of 5 gives a blend factor of 0.1 per call.
  const Quaternion goal = Quaternion::Euler(euler.x, PositiveAngle(endValue), euler.z);
  target.SetLocalRotation(
      Quaternion::Lerp(target.LocalRotation(), goal, deltaTime * kYawBlendRate));
}

void HorizontalSwerveInputController::RotateToZeroByYAxis() {
  if (!rotateObject) return;
  // The first step is taken at once and then marked with the current frame or physics step, which
  // is what LateUpdate and FixedUpdate compare against.
  _rotatingToZero = RotateToZeroStep();
  _rotateStepMark = updateType == UpdateType::Normal ? engine::Time::FrameCount() : _physicsSteps;
}

// The delta has to match the clock that drives the return: frames in Normal mode, physics steps
// otherwise.
float HorizontalSwerveInputController::RotateToZeroDeltaTime() const {
  return updateType == UpdateType::Normal ? engine::Time::DeltaTime()
                                          : engine::Time::FixedDeltaTime();
}

// Returns whether the return is still running. It is true after every step taken, and the call
// that finds the yaw at exactly 0 ends it.
bool HorizontalSwerveInputController::RotateToZeroStep() {
  engine::Transform& target = *TargetTransform();
  const Vector3 euler = target.LocalEulerAngles();
  if (euler.y == 0.0f) return false;
  const Quaternion goal = Quaternion::Euler(euler.x, 0.0f, euler.z);
  target.SetLocalRotation(Quaternion::Lerp(target.LocalRotation(), goal,
                                           RotateToZeroDeltaTime() * rotateBackToZeroSpeed));
  return true;
}

// Applies the same checks in the same order as Update, including their side effects: a refused
// event can end or drop the current drag.
bool HorizontalSwerveInputController::AcceptsTouchEvent(Vector2 position) {
  if (InLoadingScreen()) return false;
  if (DisableInput) {
    DisableInputMovements(position, false);
    return false;
  }
  if (IsRaycastHittingUIObject(position)) {
    ResetOverUI(position);
    return false;
  }
  return true;
}

void HorizontalSwerveInputController::StartTouch(const TouchEventArgs& args) {
  if (!AcceptsTouchEvent(args.Position)) return;
  BeginTouch(args.Position);
  // A touch event goes straight to performing, without the extra frame that polling takes.
  _touchStarted = false;
  _touchPerforming = true;
}

void HorizontalSwerveInputController::PerformingTouch(const TouchEventArgs& args) {
  if (!AcceptsTouchEvent(args.Position)) return;
  if (_touchStarted) {
    _touchStarted = false;
    _touchPerforming = true;
  }
  // Event-driven movement uses the frame delta whatever updateType says.
  Move(args.Position, engine::Time::DeltaTime());
}

// Ends the drag at once rather than at the next Move. Only the loading screen blocks it, so a
// touch lifted over the UI or with input disabled still ends.
void HorizontalSwerveInputController::EndTouch(const TouchEventArgs& /*args*/) {
  if (InLoadingScreen()) return;
  if (_initialized) _touchEnded = true;
  EndTouch(false);
}

}  // namespace TolvekCore::InputSystem
