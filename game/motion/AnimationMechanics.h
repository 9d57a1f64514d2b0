#pragma once
// The three animated values: local position, local rotation (Euler degrees) and local scale.
#include "game/motion/AnimationMechanicsBase.h"

namespace TolvekCore::CoreMechanics::AnimationMechanics {

class AnimationMover final : public AnimationMechanicsBase {
 protected:
  engine::Vector3 StartValue(const engine::Transform& animated) const override;
  void Apply(engine::Transform& animated, engine::Vector3 value) const override;
};

// Interpolates the angle values themselves, not the shortest way round: from 350 to 10 degrees it
// turns back through 180.
class AnimationRotator final : public AnimationMechanicsBase {
 protected:
  engine::Vector3 StartValue(const engine::Transform& animated) const override;
  void Apply(engine::Transform& animated, engine::Vector3 value) const override;
};

class AnimationScaler final : public AnimationMechanicsBase {
 protected:
  engine::Vector3 StartValue(const engine::Transform& animated) const override;
  void Apply(engine::Transform& animated, engine::Vector3 value) const override;
};

}  // namespace TolvekCore::CoreMechanics::AnimationMechanics
