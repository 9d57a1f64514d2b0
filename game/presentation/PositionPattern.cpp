/*
 * Lays children out in world space, in child order; with no children it does nothing.
 */
#include "game/presentation/PositionPattern.h"

#include "engine/scene/Transform.h"

namespace TolvekCore::Effects {

void PositionPattern::Set() {
  const auto& children = GetTransform().Children();
  if (children.empty()) return;
  // Copied before the loop, which also writes child 0 (to its own position, since its offset is
  // zero).
  const engine::Vector3 first = children.front()->Position();
  for (size_t i = 0; i < children.size(); ++i) {
    children[i]->SetPosition(first + offset * static_cast<float>(i));
  }
}

}  // namespace TolvekCore::Effects
