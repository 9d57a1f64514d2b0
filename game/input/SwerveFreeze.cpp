/*
 * Turns off all the given steering controllers, then poses the parts steered by the later ones
 * from a single sample of the first one's target. That sample is taken before any part moves, and
 * the first target itself is only read.
 */
#include "game/input/SwerveFreeze.h"

namespace TolvekCore::InputSystem {

void FreezeSwerve(const std::vector<engine::Handle<HorizontalSwerveInputController>>& controllers,
                  const SwervePartsToFreeze& parts, const std::function<void()>& beforeGyro) {
  for (const auto& controller : controllers) {
    if (controller) controller->DisableInput = true;
  }
  // The controllers are already disabled here, so a missing first controller or target skips only
  // the lining up.
  if (controllers.empty() || !controllers.front()) return;
  engine::Transform* first = controllers.front()->TargetTransform();
  if (!first) return;
  // Taken in the runner parent's space because it is written below into local positions, of which
  // only x changes.
  const engine::Vector3 p = parts.runnerParent
                                ? parts.runnerParent->InverseTransformPoint(first->Position())
                                : first->Position();
  const engine::Quaternion q = first->Rotation();
  for (size_t i = 1; i < controllers.size(); ++i) {
    engine::Transform* target = controllers[i] ? controllers[i]->TargetTransform() : nullptr;
    if (!target) continue;
    if (target == parts.cameraFollower) {
      if (parts.level) target->SetParent(parts.level);
    } else if (target == parts.gyro) {
      if (beforeGyro) beforeGyro();
      target->SetLocalRotation(q);
    } else {
      engine::Vector3 local = target->LocalPosition();
      local.x = p.x;
      target->SetLocalPosition(local);
      target->SetRotation(q);
    }
  }
}

}  // namespace TolvekCore::InputSystem
