#pragma once
// Where a target lies relative to a transform: in front of it, or on its left.
#include "engine/scene/Transform.h"

namespace TolvekCore::Helpers {

class DotHelper {
 public:
  // True when the target is not behind `you` (on the plane through you counts as in front).
  static bool CheckInFront(const engine::Transform& you, const engine::Transform& target);
  // True when up . (forward x toTarget) > 0. In our left-handed frame (x right, y up, z forward)
  // that is a target on the +right side of `you`, despite the name; it is kept as it stands
  // because the side test's sign is what the authored behaviours were built against.
  static bool CheckInLeft(const engine::Transform& you, const engine::Transform& target);
};

}  // namespace TolvekCore::Helpers
