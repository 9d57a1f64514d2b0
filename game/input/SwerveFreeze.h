#pragma once
// Freezing a runner's steering: every swerve controller stops steering, and the targets of all but
// the first line up with the first one's (its x in the runner's parent space, its world
// rotation). The camera follower instead stays behind under the level, and the gyro takes that
// rotation as its local rotation, right after `beforeGyro` (if any) has run.
#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/input/HorizontalSwerveInputController.h"

namespace TolvekCore::InputSystem {

struct SwervePartsToFreeze {
  engine::Transform* runnerParent = nullptr;  // null: world space
  engine::Transform* cameraFollower = nullptr;
  engine::Transform* gyro = nullptr;
  engine::Transform* level = nullptr;  // null: the camera follower stays where it is
};

void FreezeSwerve(const std::vector<engine::Handle<HorizontalSwerveInputController>>& controllers,
                  const SwervePartsToFreeze& parts, const std::function<void()>& beforeGyro = {});

}  // namespace TolvekCore::InputSystem
