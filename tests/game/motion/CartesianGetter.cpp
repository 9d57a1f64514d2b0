#include "game/motion/CartesianGetter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/motion/Mathc.h"

namespace TolvekGame::Utility {
namespace {

using engine::Vector3;

// A road from x = -4 to 4 sampled at the default resolution of 100.
constexpr float leftBound = -4.0f;
constexpr float perDistanceX = 8.0f / 100.0f;

float Curve(float x) {
  return std::tan(x * x / 20.0f) * 1.5f;
}

TEST(CartesianGetter, SamplesTheCurveAcrossTheRoad) {
  CartesianGetter road;
  road.offsetY = 0.5f;
  for (int i : {0, 25, 50, 100}) {
    float x = perDistanceX * static_cast<float>(i) + leftBound;
    Vector3 p = road.GetXYPos(perDistanceX, i, leftBound);
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_NEAR(p.y, Curve(x) + 0.5f, 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
  }
  EXPECT_NEAR(road.GetXYPos(perDistanceX, 50, leftBound).y, 0.5f, 1e-6f);  // the middle is flat
}

// The runner's feet sit betweenOffset out along the curve's normal, and it leans by the angle
// between the world up and that normal: upright in the middle, tilted inwards up the sides.
TEST(CartesianGetter, OffsetPointsFollowTheNormalAndGiveTheRoll) {
  CartesianGetter road;
  for (int i : {10, 50, 90}) {
    Vector3 plain = road.GetXYPos(perDistanceX, i, leftBound);
    Vector3 previous = road.GetXYPos(perDistanceX, i - 1, leftBound);
    Vector3 feet = road.GetCartesianOffsettedYPosition(perDistanceX, i, leftBound);
    Vector3 normal = feet - plain;
    EXPECT_NEAR(normal.Magnitude(), road.BetweenOffset(), 1e-5f);
    EXPECT_NEAR(Vector3::Dot(normal, plain - previous), 0.0f, 1e-6f);

    float slope = (plain.y - previous.y) / (plain.x - previous.x);
    float roll = Vector3::Angle(Vector3::Up(), normal);
    EXPECT_NEAR(roll, std::atan(std::fabs(slope)) * engine::Mathf::Rad2Deg, 0.01f) << "i " << i;
    // The left slope (up to the middle sample) leans right, towards the middle; the right slope
    // leans left.
    EXPECT_EQ(normal.x > 0.0f, i <= 50) << "i " << i;
  }
}

TEST(CartesianGetter, FirstSampleUsesTheOneLeftOfTheBound) {
  CartesianGetter road;
  engine::Vector2 expected = road.GetBetweenOffsettedYPos(
      road.GetXYPos(perDistanceX, 0, leftBound), road.GetXYPos(perDistanceX, -1, leftBound));
  Vector3 feet = road.GetCartesianOffsettedYPosition(perDistanceX, 0, leftBound);
  EXPECT_EQ(feet, Vector3(expected.x, expected.y, 0));
}

TEST(CartesianGetter, CoincidingSamplesHaveNoOffset) {
  CartesianGetter road;
  Vector3 plain = road.GetXYPos(0.0f, 3, 1.0f);
  Vector3 feet = road.GetCartesianOffsettedYPosition(0.0f, 3, 1.0f);
  EXPECT_EQ(feet, plain);
  Vector3 other = road.GetCartesianAlternateOffsettedYPosition(perDistanceX, 90, leftBound, 0.3f);
  EXPECT_NEAR((other - road.GetXYPos(perDistanceX, 90, leftBound)).Magnitude(), 0.3f, 1e-5f);
}

}  // namespace
}  // namespace TolvekGame::Utility
