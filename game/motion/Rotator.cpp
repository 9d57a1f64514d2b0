/*
 * Turns the target by rotateAngle times timeDelta: 120 over half a second gives 60 degrees.
 */
#include "game/motion/Rotator.h"

namespace TolvekCore::CoreMechanics {

void Rotator::Rotate(float timeDelta) {
  engine::Transform* rotated = Target();
  if (!IsRunning() || !rotated) return;
  rotated->Rotate(axis, rotateAngle * timeDelta, engine::Space::Self);
}

}  // namespace TolvekCore::CoreMechanics
