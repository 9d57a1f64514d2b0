/*
 * Pins the numeric results of the stateless math helpers, including edge cases that callers may
 * depend on, such as empty ranges, ties and zero vectors. Expected values are mostly small enough
 * to work out by hand. Two tests depend on shared state: the random helpers draw from the shared
 * generator, which is seeded first, and the spring reads the frame delta of a world that must have
 * run a frame before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/time/Random.h"
#include "game/motion/MathCExtended.h"
#include "game/motion/Mathc.h"
#include "tests/game/motion/SceneFixture.h"

namespace TolvekCore::Helpers {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(Mathc, ClampedMapForRisingAndFallingRanges) {
  struct Case {
    double x, inMin, inMax, expected;
  };
  // The order of the two input bounds selects the direction: 2.5 in [10, 0] gives (2.5 - 10) / (0
  // - 10) = 0.75. Equal bounds behave like a falling range, so 6 gives the output minimum and 4
  // the maximum.
  const Case cases[] = {
      {5, 0, 10, 0.5}, {12, 0, 10, 1}, {-1, 0, 10, 0},      // rising
      {12, 10, 0, 0},  {-1, 10, 0, 1}, {2.5, 10, 0, 0.75},  // falling
      {6, 5, 5, 0},    {4, 5, 5, 1},                        // empty
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Mathc::ClampedMap(c.x, c.inMin, c.inMax, 0, 1), c.expected)
        << c.x << " in [" << c.inMin << ", " << c.inMax << "]";
  }
  EXPECT_DOUBLE_EQ(Mathc::Map(12, 0, 10, 0, 1), 1.2);
  // An input equal to both bounds passes neither clamp and reaches the division 0 / 0, so callers
  // with a possibly empty range must expect NaN.
  EXPECT_TRUE(std::isnan(Mathc::ClampedMap(5, 5, 5, 0, 1)));
}

TEST(Mathc, MapRunsInDoublePrecision) {
  // 1/3 narrowed once at the end, not after every step.
  EXPECT_EQ(static_cast<float>(Mathc::Map(1, 0, 3, 0, 1)), static_cast<float>(1.0 / 3.0));
}

TEST(Mathc, StepAndInSquareTestOneInputAgainstBothRanges) {
  // The edge itself counts as reached.
  EXPECT_EQ(Mathc::Step(2, 2), 1.0);
  EXPECT_EQ(Mathc::Step(1.9, 2), 0.0);
  EXPECT_TRUE(Mathc::InSquare(1.5, 1, 0, 1, 2));
  EXPECT_FALSE(Mathc::InSquare(2, 1, 0, 1, 2));    // the far edge is outside
  EXPECT_FALSE(Mathc::InSquare(1.5, 1, 3, 1, 2));  // x is outside the second range
}

TEST(Mathc, LevelCurves) {
  EXPECT_FLOAT_EQ(Mathc::OutSine(2, 1), 3.0f);
  EXPECT_FLOAT_EQ(Mathc::SquareRoot(1, 4), 1 + 4 + 32);
}

TEST(Mathc, ArcPeaksAtHalfAndSinksPastTheEnd) {
  const Vector3 a{0, 0, 0};
  const Vector3 b{2, 4, 6};
  // The arc adds 4 * t * (1 - t) times the height to the straight line: at t = 0.5 that is the
  // full 3 on top of the midpoint's 2.
  EXPECT_EQ(Mathc::SmoothCurveY(a, b, 3, 0.5f), Vector3(1, 5, 3));
  Vector3 past = Mathc::SmoothCurveY(a, b, 3, 1.2f);
  EXPECT_FLOAT_EQ(past.x, 2);
  // Past the end the base point stays clamped at b, but the arc term does not: 4 * 1.2 * (1 - 1.2)
  // = -0.96, so the point sinks below b.
  EXPECT_FLOAT_EQ(past.y, 4 - 0.96f * 3);
  EXPECT_FLOAT_EQ(past.z, 6);
  EXPECT_EQ(Mathc::SmoothCurveX(a, b, 3, 0.5f), Vector3(4, 2, 3));
  EXPECT_EQ(Mathc::SmoothCurveZ(a, b, 3, 0.5f), Vector3(1, 2, 6));
  EXPECT_EQ(Mathc::SmoothCurve(Vector2(0, 0), Vector2(2, 2), 1, 0.5f), Vector2(1, 2));
}

TEST(Mathc, CartesianFormula) {
  EXPECT_EQ(Mathc::CartesianFormula(0, 20, 1.5f), 0.0f);
  EXPECT_NEAR(Mathc::CartesianFormula(2, 20, 1.5f), std::tan(0.2) * 1.5, 1e-6);
  EXPECT_NEAR(Mathc::CartesianFormula(2, 20, 1.5f), 0.304, 1e-3);
}

TEST(MathCExtended, LerpRateAndSmoothing) {
  // LerpRate is the share of the gap that remains, scaled to 60 frames per second: 0.9 after one
  // such frame and 0.9 * 0.9 = 0.81 after two. Smoothing therefore does not depend on the frame
  // rate.
  EXPECT_NEAR(MathCExtended::LerpRate(0.1f, 1.0f / 60.0f), 0.9f, 1e-6f);
  EXPECT_NEAR(MathCExtended::LerpRate(0.1f, 2.0f / 60.0f), 0.81f, 1e-6f);
  EXPECT_EQ(MathCExtended::LerpRate(1, 0.5f), 0.0f);
  // Smoothing below 0 acts as 0, so the whole gap remains.
  EXPECT_EQ(MathCExtended::LerpRate(-1, 0.5f), 1.0f);
  EXPECT_EQ(MathCExtended::Lerp(3.0f, 10.0f, 0.5f, 0.0f), 3.0f);
  EXPECT_NEAR(MathCExtended::Lerp(0.0f, 10.0f, 0.1f, 1.0f / 60.0f), 1.0f, 1e-5f);
  Vector3 v = MathCExtended::Lerp(Vector3{0, 0, 0}, Vector3{10, 20, 0}, 0.1f, 1.0f / 60.0f);
  EXPECT_NEAR(v.y, 2.0f, 1e-5f);
  engine::Quaternion q = MathCExtended::Lerp(engine::Quaternion::Identity(),
                                             engine::Quaternion::Euler(0, 90, 0), 1.0f, 0.1f);
  EXPECT_LT(engine::Quaternion::Angle(q, engine::Quaternion::Euler(0, 90, 0)), 0.01f);
}

TEST(MathCExtended, RoundingHelpersKeepTheirOwnRules) {
  // RoundToDecimal scales by 10 * n, not 10^n.
  EXPECT_FLOAT_EQ(MathCExtended::RoundToDecimal(1.26f, 2), 1.25f);
  // Zero decimals must still round to a whole number although the scale 10 * 0 would be zero. The
  // half goes to the even neighbour, here and in RoundVector3.
  EXPECT_FLOAT_EQ(MathCExtended::RoundToDecimal(2.5f, 0), 2.0f);
  // Doubles, rounds and halves: 1.7 becomes 3.4, then 3, then 1.5.
  EXPECT_FLOAT_EQ(MathCExtended::RoundToNearestHalf(1.7f), 1.5f);
  EXPECT_FLOAT_EQ(MathCExtended::RoundToNearestHalf(-1.7f), -1.5f);
  EXPECT_EQ(MathCExtended::RoundVector3({0.5f, 1.5f, -2.5f}), Vector3(0, 2, -2));
}

TEST(MathCExtended, RoundToClosestTies) {
  const std::vector<float> up{4, 6};
  const std::vector<float> down{-4, -6};
  EXPECT_EQ(MathCExtended::RoundToClosest(5, up, true), 4);
  EXPECT_EQ(MathCExtended::RoundToClosest(5, up, false), 6);
  // For this negative tie both flag values pick -4, unlike the positive tie above.
  EXPECT_EQ(MathCExtended::RoundToClosest(-5, down, true), -4);
  EXPECT_EQ(MathCExtended::RoundToClosest(-5, down, false), -4);
  EXPECT_EQ(MathCExtended::RoundToClosest(5.9f, up, true), 6);
  EXPECT_EQ(MathCExtended::RoundToClosest(5, {}, true), 0);
}

TEST(MathCExtended, ClampingAndApproach) {
  // The two flags switch the lower and the upper bound on separately, so here -5 passes the
  // disabled lower bound.
  EXPECT_EQ(MathCExtended::Clamp(-5, 0, 1, false, true), -5);
  EXPECT_EQ(MathCExtended::Clamp(-5, 0, 1, true, true), 0);
  EXPECT_EQ(MathCExtended::Clamp(5, 0, 1, true, false), 5);
  // Angles beyond a full turn are wrapped once before clamping: -400 + 360 = -40. 200 is within a
  // turn, so it is clamped to 90 and not read as -160.
  EXPECT_EQ(MathCExtended::ClampAngle(-400, -90, 90), -40);
  EXPECT_EQ(MathCExtended::ClampAngle(400, -90, 90), 40);
  EXPECT_EQ(MathCExtended::ClampAngle(200, -90, 90), 90);
  EXPECT_EQ(MathCExtended::Approach(1, 2, 5), 2);
  EXPECT_EQ(MathCExtended::Approach(5, 2, 1), 4);
  EXPECT_FLOAT_EQ(MathCExtended::Remap(5, 0, 10, 100, 200), 150);
  const int numbers[] = {1, 2, 3};
  EXPECT_EQ(MathCExtended::Sum(numbers), 6);
}

TEST(MathCExtended, GeometryAboutPivotsAndLines) {
  // The offset (1, 0) from the pivot turns to (0, 1), giving (1, 2). This overload works in the XY
  // plane and drops the point's z of 5.
  Vector3 r = MathCExtended::RotatePointAroundPivot(Vector3{2, 1, 5}, Vector3{1, 1, 0}, 90.0f);
  EXPECT_NEAR(r.x, 1, 1e-6f);
  EXPECT_NEAR(r.y, 2, 1e-6f);
  EXPECT_EQ(r.z, 0);
  Vector3 e =
      MathCExtended::RotatePointAroundPivot(Vector3{0, 0, 2}, Vector3{0, 0, 1}, Vector3{0, 90, 0});
  EXPECT_NEAR(e.x, 1, 1e-6f);
  EXPECT_NEAR(e.z, 1, 1e-6f);
  Vector2 v = MathCExtended::RotateVector2({1, 0}, 90);
  EXPECT_NEAR(v.x, 0, 1e-6f);
  EXPECT_NEAR(v.y, 1, 1e-6f);
  // The angle is measured clockwise from the first vector over a full turn, so swapping the side
  // gives 270 and not -90.
  EXPECT_NEAR(MathCExtended::AngleBetween({1, 0}, {0, -1}), 90, 1e-4f);
  EXPECT_NEAR(MathCExtended::AngleBetween({1, 0}, {0, 1}), 270, 1e-4f);
  EXPECT_EQ(MathCExtended::AngleBetween({0, 0}, {0, 1}), 0);

  // The projection is clamped to the segment, so x = 5 lands on the end at 2. The distance below
  // is likewise taken to the nearer end, 5, and not to the infinite line, which would be 4.
  EXPECT_EQ(MathCExtended::ProjectPointOnLine({5, 3, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(2, 0, 0));
  EXPECT_EQ(MathCExtended::ProjectPointOnLine({1, 3, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(MathCExtended::DistanceBetweenPointAndLine({-3, 4, 0}, {0, 0, 0}, {2, 0, 0}), 5);

  Vector3 forward = MathCExtended::DirectionFromAngle(60, 30);
  EXPECT_NEAR(forward.x, 1, 1e-6f);
  EXPECT_NEAR(forward.z, 0, 1e-6f);
  Vector3 flat = MathCExtended::DirectionFromAngle2D(90, 0);
  EXPECT_NEAR(flat.y, 1, 1e-6f);
}

TEST(MathCExtended, RandomHelpersStayInRange) {
  // A fixed seed makes the draws repeatable, so the count limits below cannot fail by chance from
  // run to run.
  engine::Random::Shared().InitState(7);
  int chanceZero = 0;
  for (int i = 0; i < 2000; ++i) {
    int roll = MathCExtended::RollADice(6);
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 6);
    ASSERT_TRUE(MathCExtended::Chance(100));
    if (MathCExtended::Chance(0)) ++chanceZero;
  }
  // A chance of 0 still succeeds about one time in a hundred.
  EXPECT_GT(chanceZero, 5);
  // The limits lie around the expected 2000 / 100 = 20 successes.
  EXPECT_LT(chanceZero, 45);
  EXPECT_EQ(MathCExtended::RollADice(0), 1);
  EXPECT_NEAR(MathCExtended::RandomPointOnCircle(3).Magnitude(), 3, 1e-5f);
  EXPECT_NEAR(MathCExtended::RandomPointOnSphere(2).Magnitude(), 2, 1e-5f);
  Vector3 drawn = MathCExtended::RandomVector3({0, 10, -1}, {1, 11, -1});
  EXPECT_GE(drawn.y, 10);
  EXPECT_LE(drawn.y, 11);
  EXPECT_EQ(drawn.z, -1);
}

// Spring takes part of its timing from the world's clock, so its test needs the scene fixture.
class SpringTest : public motiontest::SceneFixture {};

TEST_F(SpringTest, SpeedEasesTheVelocityOverTheFrameDelta) {
  world.RunFrame(0.25f);  // the frame delta the spring reads
  const float w = 2.0f * engine::Mathf::PI;
  float value = 0, velocity = 0;
  MathCExtended::Spring(value, 1, velocity, 0.5f, 1, 1, 0.1f);
  // From rest, one 0.1 s step towards a target 1 away adds 0.1 * w * w, about 3.95, to the
  // velocity. The value then moves with the new velocity, to about 0.395, so the velocity has to
  // be updated first.
  EXPECT_FLOAT_EQ(velocity, 0.1f * w * w);
  EXPECT_FLOAT_EQ(value, 0.1f * velocity);

  float kept = 0, still = 0;
  MathCExtended::Spring(kept, 1, still, 0.5f, 1, 0, 0.1f);  // speed 0 keeps the old velocity
  EXPECT_EQ(still, 0);
  EXPECT_EQ(kept, 0);
}

}  // namespace
}  // namespace TolvekCore::Helpers
