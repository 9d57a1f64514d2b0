#pragma once
// Where a target lies relative to a transform: in front of it, or on its left.
#include "engine/scene/Transform.h"

namespace TolvekCore::Helpers {

class DotHelper {
 public:
  // True when the target is not behind `you` (on the plane through you counts as in front).
  static bool CheckInFront(const engine::Transform& you, const engine::Transform& target);
  static bool CheckInLeft(const engine::Transform& you, const engine::Transform& target);
};

}  // namespace TolvekCore::Helpers
