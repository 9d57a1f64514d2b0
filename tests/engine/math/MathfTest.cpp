/*
 * Checks the scalar math helpers and the parsing of hex colors with fixed inputs. The cases lean
 * towards the edges: halves, negative values, NaN, infinities, empty ranges and angles that wrap
 * around.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace Mathf = engine::Mathf;

namespace {

TEST(Mathf, RoundingHelpers) {
  struct Case {
    float value;
    int round, floor, ceil, trunc;
  };
  // Halves round to the even neighbor: 0.5 gives 0, while 1.5 and 2.5 both give 2. The negative
  // rows separate floor from trunc: -2.7 becomes -3 and -2.
  const Case cases[] = {
      {0.5f, 0, 0, 1, 0},   {1.5f, 2, 1, 2, 1},      {2.5f, 2, 2, 3, 2},
      {-0.5f, 0, -1, 0, 0}, {-1.5f, -2, -2, -1, -1}, {-2.7f, -3, -3, -2, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    EXPECT_EQ(Mathf::TruncToInt(c.value), c.trunc);
  }
}

// In C++ a plain cast of NaN or of a value outside the int range is undefined, so the helpers must
// settle these cases first: NaN gives 0 and the rest the nearest limit.
TEST(Mathf, ConversionsToIntSaturate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const int max = std::numeric_limits<int>::max();
  const int min = std::numeric_limits<int>::min();
  EXPECT_EQ(Mathf::RoundToInt(nan), 0);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), max);
  EXPECT_EQ(Mathf::CeilToInt(-Mathf::Infinity), min);
  EXPECT_EQ(Mathf::TruncToInt(1e20f), max);
  EXPECT_EQ(Mathf::SaturatingCast<int64_t>(1e30), std::numeric_limits<int64_t>::max());
}

TEST(Mathf, ScalarHelpers) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
  // The factor is clamped to 1, so 2 does not run past the end.
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  // Equal ends would mean dividing by zero; the answer is 0.
  EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  // A step of 3 would overshoot the target, so the result stops at 10.
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-30.0f, 360.0f), 330.0f);
  // The shorter way from 350 to 10 leads through 360, which is +20 and not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Color, ParsesHexForms) {
  EXPECT_EQ(engine::Color::FromHex("#ff0000"), engine::Color::Red());
  EXPECT_EQ(engine::Color::FromHex("#fff"), engine::Color::White());
  // The fourth pair is alpha, and hex 80 is 128.
  EXPECT_FLOAT_EQ(engine::Color::FromHex("#00000080")->a, 128.0f / 255.0f);
  // Refused in turn: no leading #, digits that are not hex, and a count of four digits.
  EXPECT_FALSE(engine::Color::FromHex("ff0000"));
  EXPECT_FALSE(engine::Color::FromHex("#ff00zz"));
  EXPECT_FALSE(engine::Color::FromHex("#ff00"));
}

}  // namespace
