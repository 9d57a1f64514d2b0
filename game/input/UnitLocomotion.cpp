/*
 * Moves a unit forward once per MoveForward call, easing its speed toward a target and adding a
 * downward drift once it is over a road gap. Construct has to come first, because the speeds and
 * the settings pointer start out empty. Hits, boosts and overrides only change the speed fields,
 * which the next MoveForward picks up. Jumps, drops and bumps run as tweens that write the height
 * alone, so they combine with the forward travel.
 */
#include "game/input/UnitLocomotion.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/flow/InGameTime.h"
#include "game/input/EmptyRoad.h"
#include "game/input/UnitManager.h"

namespace TolvekGame::Units {

using engine::EaseType;
using engine::Vector3;

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kFallCheckLift = 3.0f;
constexpr float kFallCheckDistance = 100.0f;
// Added to the forward direction before the speed is applied, so a falling unit sinks at half its
// travel speed: 5 units per second at 10.
constexpr float kSinkDirection = -0.5f;
constexpr float kJumpUpShare = 1.5f;
constexpr float kJumpDownShare = 0.8f;
constexpr float kColumnBounceBack = 4.0f;

}  // namespace

// The settings must not be null even when overrideUnitSpeed is on, since acceleration, knock-back
// speed and roll scale still come from them. The unit starts at full cruising speed, with no
// run-up.
void UnitLocomotion::Construct(UnitSettings* settings, UnitManager* manager) {
  _settings = settings;
  _manager = manager;
  _moveSpeed = overrideUnitSpeed ? unitSpeed : settings->UnitMoveSpeed();
  _acceleration = settings->AccelerationSpeed();
  _negativeSpeed = settings->NegativeSpeed();
  _rollRateScale = settings->UnitTurnSpeed();
  _radius = 1.0f;
  _currentSpeed = _moveSpeed;
  _isConstructed = true;
}

MoveResult UnitLocomotion::MoveForward() {
  const float dt = InGame::InGameTime::GetScaledDeltaTime(engine::Time::DeltaTime());
  // Both tests run in the same frame, so a step that overshoots is taken back at once. With target
  // 10, acceleration 15 and dt 0.02 the step is 0.3: 9.9 rises to 10.2 and returns to 9.9.
  if (_currentSpeed < _moveSpeed) _currentSpeed += _acceleration * dt;
  if (_currentSpeed > _moveSpeed) _currentSpeed -= _acceleration * dt;
  // An override replaces only the travel speed. _currentSpeed keeps approaching its target
  // underneath and still drives the roll, so travel resumes from it when the override ends.
  const float usedSpeed = _overrideSpeed ? _overrideSpeedValue : _currentSpeed;
  // The flag is cleared and the callback moved out before it runs, so a callback that calls
  // HitSomething again can arm a new knock without it being wiped here.
  if (_currentSpeed > 0.0f && _negativeSpeedFlag) {
    _negativeSpeedFlag = false;
    engine::TweenCallback callback = std::move(_onBackToPositiveSpeed);
    if (callback) callback();
  }
  CheckFallArea();
  engine::Transform& move = moveTransform->GetTransform();
  move.Translate((Vector3::Forward() + _dropDirection) * usedSpeed * dt, engine::Space::World);
  RotateUnitByRadiusAndSpeed();
  return {move.Position().z, usedSpeed};
}

// The fall is latched: once _isFall is set, the early return keeps the sink direction and stops
// OnFalling from firing again.
void UnitLocomotion::CheckFallArea() {
  if (_isFall) return;
  const float radius = _manager ? _manager->CurrentScale * 0.5f : 0.0f;
  const Vector3 origin = checkTransform->GetTransform().Position() + Vector3::Up() * kFallCheckLift;
  engine::RaycastHit hit;
  const bool hitRoad = engine::PhysicsWorld::GetOrAdd(GetWorld())
                           .SphereCast(origin, radius, Vector3::Down(), hit, kFallCheckDistance,
                                       engine::PhysicsLayers::GetMask({"Road"}));
  // Only a hit on a collider whose object is registered as an EmptyRoad starts a fall. Finding no
  // road at all leaves the unit level.
  InGame::EmptyRoad* gap = nullptr;
  if (hitRoad && hit.collider &&
      TolvekCore::Helpers::TolvekObjectHelper::TryToGetObj<InGame::EmptyRoad>(
          hit.collider->GetGameObject().GetInstanceID(), gap)) {
    _isFall = true;
    _dropDirection = {0.0f, kSinkDirection, 0.0f};
    OnFalling.Invoke();
    return;
  }
  _isFall = false;
  _dropDirection = Vector3::Zero();
}

// Treats the model as a wheel of radius 1, whose circumference is 2 pi: speed 10 with scale 360
// gives about 573 per second. A negative speed after a hit rolls it backwards.
void UnitLocomotion::SetVerticalRotationValue() {
  _rollRate = _currentSpeed / kTwoPi * _rollRateScale;
}

void UnitLocomotion::RotateUnitByRadiusAndSpeed() {
  _radius = 1.0f;
  SetVerticalRotationValue();
  if (!rotationTransform) return;
  const float dt = InGame::InGameTime::GetScaledDeltaTime(engine::Time::DeltaTime());
  rotationTransform->GetTransform().Rotate(Vector3::Right(), _rollRate * dt, engine::Space::Self);
}

// The base values are saved only when no boost is running; otherwise an already boosted speed
// would become the base. From 10 and 15, boosts of 5 and 3 give speed 18 and acceleration 135.
void UnitLocomotion::SpeedBoost(float power, float time) {
  if (_boosts.empty()) {
    _baseMoveSpeed = _moveSpeed;
    _baseAcceleration = _acceleration;
  }
  const int id = ++_nextBoostId;
  _boosts.push_back({id, power});
  // Applied now, not in the delayed call's start callback: that one fires when its delay ends.
  _moveSpeed += power;
  _acceleration *= kBoostAccelerationFactor;
  engine::Tweens().DelayedCall(
      *this, time, [this, id] { EndBoost(id); }, /*unscaled=*/true);
}

// Rebuilds from the base instead of undoing one change, so boosts may end in any order without
// rounding drift. If the boost of 5 ends first, 18 and 135 become 13 and 45.
void UnitLocomotion::EndBoost(int boostId) {
  auto it = std::find_if(_boosts.begin(), _boosts.end(),
                         [boostId](const ActiveBoost& b) { return b.id == boostId; });
  if (it == _boosts.end()) return;
  _boosts.erase(it);
  _moveSpeed = _baseMoveSpeed;
  _acceleration = _baseAcceleration;
  for (const ActiveBoost& boost : _boosts) {
    _moveSpeed += boost.power;
    _acceleration *= kBoostAccelerationFactor;
  }
}

void UnitLocomotion::OverrideSpeed(float newSpeed, bool canOverride) {
  _overrideSpeed = canOverride;
  _overrideSpeedValue = newSpeed;
}

// The speed drops at once and then climbs back through the normal acceleration: from -15 at 15 per
// second squared, about a second to reach zero. A second hit before that replaces the first
// callback, which then never runs.
void UnitLocomotion::HitSomething(engine::TweenCallback backToPositiveSpeed) {
  _onBackToPositiveSpeed = std::move(backToPositiveSpeed);
  _currentSpeed = _negativeSpeed;
  _negativeSpeedFlag = true;
}

float UnitLocomotion::ReferenceSpeed() const {
  return overrideUnitSpeed ? unitSpeed : _settings->UnitMoveSpeed();
}

// Keeps the ground covered during a jump or drop about the same at any target speed: 1 second at
// reference 10 becomes 0.67 at 15. It is worked out when the tween starts, so a later boost does
// not retime it.
float UnitLocomotion::ScaledDuration(float duration) const {
  const float reference = ReferenceSpeed();
  if (std::fabs(_moveSpeed - reference) > 0.01f) duration = duration * reference / _moveSpeed;
  return duration;
}

// Reads the position afresh and changes only y, so forward and sideways movement made while a
// tween runs is kept.
void UnitLocomotion::SetMoveY(float y) {
  if (!moveTransform) return;
  engine::Transform& move = moveTransform->GetTransform();
  Vector3 p = move.Position();
  p.y = y;
  move.SetPosition(p);
}

// Only the height of targetPosition is used, and the peak is rampOffset above the landing height,
// not above the start. With jumpDuration 2 at reference speed, d is 0.67, giving 1 second up and
// 0.53 down.
engine::Sequence UnitLocomotion::Jump(Vector3 targetPosition, float rampOffset) {
  if (_jumpSequence.IsActive()) _jumpSequence.Kill();
  const float d = ScaledDuration(jumpDuration / 3.0f);
  const float top = targetPosition.y + rampOffset;
  const float startY = moveTransform ? moveTransform->GetTransform().Position().y : 0.0f;
  engine::TweenSystem& tweens = engine::Tweens();
  engine::Tween up = tweens.To(startY, top, kJumpUpShare * d, [this](float y) { SetMoveY(y); })
                         .SetEase(EaseType::OutQuad)
                         .SetTarget(this);
  engine::Tween down =
      tweens.To(top, targetPosition.y, kJumpDownShare * d, [this](float y) { SetMoveY(y); })
          .SetEase(EaseType::InQuad)
          .SetTarget(this);
  _jumpSequence = tweens.CreateSequence().Append(up).Append(down).SetTarget(this);
  if (jumpSfxData) jumpSfxData->PlaySfx();
  return _jumpSequence;
}

engine::Tween UnitLocomotion::Drop(Vector3 targetPosition) {
  if (_dropTween.IsActive()) _dropTween.Kill();
  const float startY = moveTransform ? moveTransform->GetTransform().Position().y : 0.0f;
  _dropTween = engine::Tweens()
                   .To(startY, targetPosition.y, ScaledDuration(dropDuration),
                       [this](float y) { SetMoveY(y); })
                   .SetEase(EaseType::InQuart)
                   .SetTarget(this);
  if (fallSfxData) fallSfxData->PlaySfx();
  return _dropTween;
}

void UnitLocomotion::Bump() {
  // The old bump is ended before the rest height is read below. A height read halfway through it
  // would become the new resting level.
  if (_bumpSequence.IsActive()) _bumpSequence.Kill(true);
  if (!moveTransform) return;
  const float rest = moveTransform->GetTransform().Position().y;
  const float peak = rest + bumpSettings->BumpHeightValue();
  engine::TweenSystem& tweens = engine::Tweens();
  engine::Tween up =
      tweens.To(rest, peak, bumpSettings->BumpDuration(), [this](float y) { SetMoveY(y); })
          .SetEase(EaseType::OutQuad)
          .SetTarget(this);
  engine::Tween down =
      tweens.To(peak, rest, bumpSettings->BumpRecoveryDuration(), [this](float y) { SetMoveY(y); })
          .SetEase(EaseType::OutFlash)
          .SetTarget(this);
  _bumpSequence = tweens.CreateSequence().Append(up).Append(down).SetTarget(this);
}

void UnitLocomotion::HitLevelEndColumn() {
  if (!moveTransform) return;
  engine::Transform& move = moveTransform->GetTransform();
  const Vector3 p = move.Position();
  engine::Tweens()
      .LocalJump(move, {p.x, p.y, p.z - kColumnBounceBack}, 1.0f, 2, 1.0f)
      .SetEase(EaseType::OutFlash);
}

// Without a podium or moveTransform nothing starts and onArrived is not kept. Both are tested
// again on landing, since either may be gone by then, and the unit is parented to the podium
// before the callback runs.
void UnitLocomotion::LevelEndSuccessAnim(engine::Transform* podiumPoint,
                                         engine::TweenCallback onArrived) {
  if (!moveTransform || !podiumPoint) return;
  engine::Transform& move = moveTransform->GetTransform();
  _onArrivedAtPodium = std::move(onArrived);
  _podiumPoint = &podiumPoint->GetGameObject();
  engine::Tweens()
      .Jump(move, podiumPoint->Position(), 4.0f, 1, 0.7f)
      .SetEase(EaseType::OutFlash)
      .OnComplete([this] {
        if (!_podiumPoint || !moveTransform) return;
        moveTransform->GetTransform().SetParent(&_podiumPoint->GetTransform());
        engine::TweenCallback arrived = std::move(_onArrivedAtPodium);
        if (arrived) arrived();
      });
}

void UnitLocomotion::InitializeCostumeTransforms(engine::GameObject* rotTransform,
                                                 engine::GameObject* /*gyroT*/) {
  rotationTransform = rotTransform;
}

// These tweens call back into this component to set the height, so they must not outlive its being
// enabled.
void UnitLocomotion::OnDisable() {
  _jumpSequence.Kill();
  _dropTween.Kill();
  _bumpSequence.Kill();
}

}  // namespace TolvekGame::Units
