/*
 * Connects the three animated vectors to the stepping in the base class, which takes a start value
 * in MInit and writes an interpolated one on each moving tick. Position and scale pass straight
 * through; rotation is brought into the 0 to 360 range when read, and when written only negative
 * angles are changed.
 */
#include "game/motion/AnimationMechanics.h"

#include "engine/math/Mathf.h"

namespace TolvekCore::CoreMechanics::AnimationMechanics {

namespace {
float Wrap360(float degrees) {
  return engine::Mathf::Repeat(degrees, 360.0f);
}
// One turn is added at most: -90 becomes 270, while -400 becomes -40.
float LiftNegative(float degrees) {
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}
}  // namespace

engine::Vector3 AnimationMover::StartValue(const engine::Transform& animated) const {
  return animated.LocalPosition();
}
void AnimationMover::Apply(engine::Transform& animated, engine::Vector3 value) const {
  animated.SetLocalPosition(value);
}

engine::Vector3 AnimationRotator::StartValue(const engine::Transform& animated) const {
  engine::Vector3 e = animated.LocalEulerAngles();
  return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}
void AnimationRotator::Apply(engine::Transform& animated, engine::Vector3 value) const {
  animated.SetLocalEulerAngles(
      {LiftNegative(value.x), LiftNegative(value.y), LiftNegative(value.z)});
}

engine::Vector3 AnimationScaler::StartValue(const engine::Transform& animated) const {
  return animated.LocalScale();
}
void AnimationScaler::Apply(engine::Transform& animated, engine::Vector3 value) const {
  animated.SetLocalScale(value);
}

}  // namespace TolvekCore::CoreMechanics::AnimationMechanics
