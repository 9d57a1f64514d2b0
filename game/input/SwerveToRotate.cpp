/*
 * Each frame compares the target's world x with the one stored a frame earlier and eases the
 * target's local roll accordingly. Pitch and yaw are fed back from the current angles, so only the
 * roll is driven. Awake has to store the first x, or the first Update would measure a false step.
 */
#include "game/input/SwerveToRotate.h"

#include <cmath>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace TolvekGame::Player {

void SwerveToRotate::Awake() {
  _previousX = targetTransform->GetTransform().Position().x;
}

void SwerveToRotate::SwitchAngles() {
  std::swap(rightAngle, leftAngle);
}

void SwerveToRotate::Update() {
  engine::Transform& target = targetTransform->GetTransform();
  const float x = target.Position().x;
  const float d = x - _previousX;
  const engine::Vector3 euler = target.LocalEulerAngles();
  const float dt = engine::Time::DeltaTime();
  // The zero test matters when threshold is 0: without it a motionless target would count as
  // moving right.
  if (std::fabs(d) < threshold || d == 0.0f) {
    target.SetLocalRotation(engine::Quaternion::Lerp(target.LocalRotation(),
                                                     engine::Quaternion::Euler(euler.x, euler.y, 0),
                                                     dt * rotateToZeroSpeed));
  } else {
    float roll = d < 0.0f ? leftAngle : rightAngle;
    // Brings a negative angle into the 0 to 360 range, so -15 becomes 345, the same orientation.
    if (roll < 0.0f) roll += 360.0f;
    target.SetLocalRotation(engine::Quaternion::Lerp(
        target.LocalRotation(), engine::Quaternion::Euler(euler.x, euler.y, roll),
        dt * rotateSpeed));
  }
  _previousX = x;
}

}  // namespace TolvekGame::Player
