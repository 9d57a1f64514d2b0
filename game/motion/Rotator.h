#pragma once
// Spins its target about an axis of the target's own frame at a constant rate.
#include "engine/math/Vector3.h"
#include "game/motion/StandardMechanicBase.h"

namespace TolvekCore::CoreMechanics {

class Rotator final : public StandardMechanicBase {
 public:
  // Authored.
  engine::Vector3 axis = engine::Vector3::Up();
  float rotateAngle = 120.0f;  // degrees per second

  template <typename Visitor>
  void Fields(Visitor& v) {
    StandardMechanicBase::Fields(v);
    v("axis", axis);
    v("rotateAngle", rotateAngle);
  }

  void ReverseAxis() { axis = -axis; }
  void ChangeAxis(engine::Vector3 newAxis) { axis = newAxis; }
  void ChangeAngle(float angle) { rotateAngle = angle; }
  void ChangeTarget(engine::GameObject* newTarget) { target = newTarget; }
  // One step of the spin; only while the rotator runs and its target exists.
  void Rotate(float timeDelta);

 protected:
  void MTick(float timeDelta) override { Rotate(timeDelta); }
};

}  // namespace TolvekCore::CoreMechanics
