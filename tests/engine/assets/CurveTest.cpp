/*
 * Pins down how curves and gradients are evaluated between, at and beyond their keys, and with few
 * or no keys. A curve key is written as time, value, incoming slope, outgoing slope. Each test
 * builds its own objects, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/assets/Curve.h"
#include "engine/assets/Gradient.h"

namespace engine {
namespace {

TEST(Curve, ClampsToTheEndValuesOutsideItsKeys) {
  // The outer slopes are not zero, so extending the curve would show: at -100 the slope of 3 would
  // give -298 instead of 5.
  Curve curve({{1.0f, 5.0f, 3.0f, 3.0f}, {2.0f, 9.0f, -4.0f, -4.0f}});
  EXPECT_FLOAT_EQ(curve.Evaluate(-100.0f), 5.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 9.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(100.0f), 9.0f);
  EXPECT_FLOAT_EQ(curve.FirstKeyTime(), 1.0f);
  EXPECT_FLOAT_EQ(curve.LastKeyTime(), 2.0f);
}

TEST(Curve, InterpolatesWithHermiteTangentsScaledBySegmentLength) {
  struct Case {
    Curve curve;
    float time;
    float expected;
  };
  // EaseInOut and Linear take start time, start value, end time, end value. At a quarter of the
  // span smoothstep gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  Case cases[] = {
      // Flat tangents: smoothstep between the values.
      {Curve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {Curve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {Curve::EaseInOut(0, 2, 4, 6), 1.0f, 2.0f + 4.0f * 0.15625f},
      // Matching slopes give a straight line whatever the span.
      {Curve::Linear(0, 0, 10, 5), 3.0f, 1.5f},
      {Curve::Linear(-2, 4, 2, 0), 1.0f, 1.0f},
      // Outgoing slope 1 and incoming slope 0 over a span of 2: value at the middle is
      // h10 * 2 * 1 + h01 * 1 = 0.125 * 2 + 0.5.
      {Curve({{0, 0, 0, 1}, {2, 1, 0, 0}}), 1.0f, 0.75f},
      // An infinite tangent makes a step that holds the left value.
      {Curve({{0, 3, 0, std::numeric_limits<float>::infinity()}, {1, 7, 0, 0}}), 0.9f, 3.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
  }
}

TEST(Curve, PicksTheSegmentAroundTheTimeAmongManyKeys) {
  Curve curve({{2, 20, 10, 10}, {0, 0, 10, 10}, {1, 10, 10, 10}, {3, 30, 10, 10}});
  ASSERT_EQ(curve.Length(), 4);
  EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(curve.FirstKeyTime(), 0.0f);
  EXPECT_FLOAT_EQ(curve.LastKeyTime(), 3.0f);
  for (float t : {0.3f, 1.0f, 1.5f, 2.7f}) EXPECT_NEAR(curve.Evaluate(t), 10.0f * t, 1e-4f);
  // The result is the new key's index after sorting: 1.5 goes between 1 and 2, at index 2.
  EXPECT_EQ(curve.AddKey({1.5f, 0, 0, 0}), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.0f);
}

TEST(Curve, EmptyAndSingleKeyCurvesAreConstant) {
  Curve empty;
  EXPECT_TRUE(empty.Empty());
  EXPECT_FLOAT_EQ(empty.Evaluate(0.5f), 0.0f);
  EXPECT_FLOAT_EQ(empty.FirstKeyTime(), 0.0f);
  Curve single({{0.5f, 4.0f, 1.0f, 1.0f}});
  for (float t : {-1.0f, 0.5f, 2.0f}) EXPECT_FLOAT_EQ(single.Evaluate(t), 4.0f);
  // A NaN fails every comparison with a key time, yet the single key's value must still come back.
  EXPECT_FLOAT_EQ(single.Evaluate(std::nanf("")), 4.0f);
}

TEST(Gradient, BlendsColourAndAlphaKeysIndependentlyAndClamps) {
  // Colour ends at 0.5 while alpha runs on to 1, so at 0.75 the colour stays blue and alpha is
  // 0.25.
  Gradient gradient({{Color::Red(), 0.0f}, {Color::Blue(), 0.5f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  struct Case {
    float time;
    Color expected;
  };
  Case cases[] = {
      {-1.0f, {1, 0, 0, 1}},   {0.0f, {1, 0, 0, 1}},      {0.25f, {0.5f, 0, 0.5f, 0.75f}},
      {0.5f, {0, 0, 1, 0.5f}}, {0.75f, {0, 0, 1, 0.25f}}, {2.0f, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    Color got = gradient.Evaluate(c.time);
    EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << c.time;
    EXPECT_NEAR(got.g, c.expected.g, 1e-6f) << c.time;
    EXPECT_NEAR(got.b, c.expected.b, 1e-6f) << c.time;
    EXPECT_NEAR(got.a, c.expected.a, 1e-6f) << c.time;
  }
}

TEST(Gradient, FixedModeTakesTheKeyEndingEachStretch) {
  // A time takes the first key at or after it: 0.6 is still green and 0.61 is already blue.
  Gradient gradient({{Color::Red(), 0.2f}, {Color::Green(), 0.6f}, {Color::Blue(), 1.0f}}, {},
                    Gradient::Mode::Fixed);
  EXPECT_EQ(gradient.Evaluate(0.1f), Color::Red());
  EXPECT_EQ(gradient.Evaluate(0.3f), Color::Green());
  EXPECT_EQ(gradient.Evaluate(0.6f), Color::Green());
  EXPECT_EQ(gradient.Evaluate(0.61f), Color::Blue());
}

TEST(Gradient, WithoutKeysIsOpaqueWhite) {
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

}  // namespace
}  // namespace engine
