/*
 * Evaluates the road curve at evenly spaced x values and shifts points along the normal of the
 * step leading to them. The offset methods all end in GetAlternateBetweenOffsettedYPos; they
 * differ in taking finished points or a sample index, and in using the authored offset or one
 * passed in.
 */
#include "game/motion/CartesianGetter.h"

#include "game/motion/Mathc.h"

namespace TolvekGame::Utility {

engine::Vector3 CartesianGetter::GetXYPos(float perDistanceX, int i, float negativeBound) const {
  // With perDistanceX 0.2 and negativeBound -10, samples 0, 50 and 100 lie at x = -10, 0 and 10.
  float x = perDistanceX * static_cast<float>(i) + negativeBound;
  float y =
      TolvekCore::Helpers::Mathc::CartesianFormula(x, divisionFactor, multiplierFactor) + offsetY;
  return {x, y, 0.0f};
}

engine::Vector3 CartesianGetter::GetCartesianOffsettedYPosition(float perDistanceX, int i,
                                                                float negativeBound) const {
  return GetCartesianAlternateOffsettedYPosition(perDistanceX, i, negativeBound, betweenOffset);
}

engine::Vector3 CartesianGetter::GetCartesianAlternateOffsettedYPosition(
    float perDistanceX, int i, float negativeBound, float betweenOffsetedValue) const {
  engine::Vector2 p = GetAlternateBetweenOffsettedYPos(GetXYPos(perDistanceX, i, negativeBound),
                                                       GetXYPos(perDistanceX, i - 1, negativeBound),
                                                       betweenOffsetedValue);
  return {p.x, p.y, 0.0f};
}

engine::Vector2 CartesianGetter::GetBetweenOffsettedYPos(engine::Vector3 current,
                                                         engine::Vector3 previous) const {
  return GetAlternateBetweenOffsettedYPos(current, previous, betweenOffset);
}

engine::Vector2 CartesianGetter::GetAlternateBetweenOffsettedYPos(engine::Vector3 current,
                                                                  engine::Vector3 previous,
                                                                  float betweenOffsetedValue) {
  engine::Vector3 d = (current - previous).Normalized();
  // A quarter turn anticlockwise in XY: a flat step to the right, (1, 0), gives (0, 1), so a
  // positive offset lifts the point. Swapping current and previous would push it down instead.
  engine::Vector3 normal{-d.y, d.x, d.z};
  return {current.x + normal.x * betweenOffsetedValue, current.y + normal.y * betweenOffsetedValue};
}

}  // namespace TolvekGame::Utility
