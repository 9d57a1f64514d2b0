/*
 * Both tests use only the sign of a dot product, so distance does not matter and nothing is
 * normalised. A target at the same position counts as in front but not as left.
 */
#include "game/motion/DotHelper.h"

namespace TolvekCore::Helpers {

bool DotHelper::CheckInFront(const engine::Transform& you, const engine::Transform& target) {
  return engine::Vector3::Dot(you.Forward(), target.Position() - you.Position()) >= 0.0f;
}

bool DotHelper::CheckInLeft(const engine::Transform& you, const engine::Transform& target) {
  engine::Vector3 side = engine::Vector3::Cross(you.Forward(), target.Position() - you.Position());
  return engine::Vector3::Dot(you.Up(), side) > 0.0f;
}

}  // namespace TolvekCore::Helpers
