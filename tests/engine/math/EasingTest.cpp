/*
 * Checks the easing curves against a table of expected values, then the cases the table does not
 * show: exact end values, overshoot, times outside the duration, flash parameters and unknown
 * types. Evaluate takes a time and a duration and, optionally, an overshoot and a period, whose
 * meaning depends on the curve family. The last test covers the names of the curves and needs the
 * enum values to run from 0 without gaps.
 */
#include "engine/math/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/math/EaseNames.h"

namespace engine {
namespace {

// One curve with its expected values. They are doubles so that the table adds no float rounding of
// its own to the comparison.
struct EaseRow {
  EaseType type;
  std::array<double, 5> values;  // at 0, 1/4, 1/2, 3/4 and all of the duration
};

// Worked out from the curve definitions in an independent double-precision implementation, with
// the default overshoot 1.70158 and period 0, over a duration of 2 (so the elastic period, which
// scales with the duration, is exercised).
const std::vector<EaseRow>& EaseTable() {
  // As a check by hand, InBack at half time is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975.
  // InOutQuint and InOutExpo share all five values without a copying slip: at a quarter, 16 *
  // 0.25^5 and 2^-5 / 2 are both 0.015625. The flash rows do not end at 1, because 1.70158 strokes
  // stop partway through the second, falling one.
  static const std::vector<EaseRow> table = {
      {EaseType::Linear, {0, 0.25, 0.5, 0.75, 1}},
      {EaseType::InSine, {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
      {EaseType::OutSine, {0, 0.382683432, 0.707106781, 0.923879533, 1}},
      {EaseType::InOutSine, {0, 0.146446609, 0.5, 0.853553391, 1}},
      {EaseType::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
      {EaseType::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
      {EaseType::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
      {EaseType::InCubic, {0, 0.015625, 0.125, 0.421875, 1}},
      {EaseType::OutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
      {EaseType::InOutCubic, {0, 0.0625, 0.5, 0.9375, 1}},
      {EaseType::InQuart, {0, 0.00390625, 0.0625, 0.31640625, 1}},
      {EaseType::OutQuart, {0, 0.68359375, 0.9375, 0.99609375, 1}},
      {EaseType::InOutQuart, {0, 0.03125, 0.5, 0.96875, 1}},
      {EaseType::InQuint, {0, 0.0009765625, 0.03125, 0.237304688, 1}},
      {EaseType::OutQuint, {0, 0.762695312, 0.96875, 0.999023438, 1}},
      {EaseType::InOutQuint, {0, 0.015625, 0.5, 0.984375, 1}},
      {EaseType::InExpo, {0, 0.00552427173, 0.03125, 0.176776695, 1}},
      {EaseType::OutExpo, {0, 0.823223305, 0.96875, 0.994475728, 1}},
      {EaseType::InOutExpo, {0, 0.015625, 0.5, 0.984375, 1}},
      {EaseType::InCirc, {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
      {EaseType::OutCirc, {0, 0.661437828, 0.866025404, 0.968245837, 1}},
      {EaseType::InOutCirc, {0, 0.0669872981, 0.5, 0.933012702, 1}},
      {EaseType::InElastic, {0, -0.00552427173, -0.0528837405, -0.122378917, 1}},
      {EaseType::OutElastic, {0, 0.700844388, 0.97836626, 1.00552427, 1}},
      {EaseType::InOutElastic, {0, 0.0257966697, 0.5, 1.00185778, 1}},
      {EaseType::InBack, {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
      {EaseType::OutBack, {0, 0.817409688, 1.0876975, 1.06413656, 1}},
      {EaseType::InOutBack, {0, -0.0996818437, 0.5, 1.09968184, 1}},
      {EaseType::InBounce, {0, 0.02734375, 0.234375, 0.52734375, 1}},
      {EaseType::OutBounce, {0, 0.47265625, 0.765625, 0.97265625, 1}},
      {EaseType::InOutBounce, {0, 0.1171875, 0.5, 0.8828125, 1}},
      {EaseType::Flash, {0, 0.425395, 0.85079, 0.723815, 0.29842}},
      {EaseType::InFlash, {0, 0.180960906, 0.723843624, 0.523908154, 0.0890544964}},
      {EaseType::OutFlash, {0, 0.669829094, 0.977736376, 0.923721846, 0.507785504}},
      {EaseType::InOutFlash, {0, 0.361921812, 0.955472752, 0.847443692, 0.178108993}},
      {EaseType::Default, {0, 0.4375, 0.75, 0.9375, 1}},
  };
  return table;
}

TEST(Easing, EveryTypeMatchesItsCurveAtFivePoints) {
  // A curve added to the enum without a row here makes the counts differ and stops the test.
  ASSERT_EQ(EaseTable().size(), static_cast<size_t>(EaseTypeCount));
  constexpr float duration = 2.0f;
  for (const EaseRow& row : EaseTable()) {
    for (size_t i = 0; i < row.values.size(); ++i) {
      // With duration 2 the times are 0, 0.5, 1, 1.5 and 2.
      float time = duration * static_cast<float>(i) / 4.0f;
      EXPECT_NEAR(Easing::Evaluate(row.type, time, duration), row.values[i], 1e-5)
          << "type " << static_cast<int>(row.type) << " at time " << time;
    }
  }
}

TEST(Easing, ExactEndpointsWhereTheCurvesPinThem) {
  // These compare exactly, without a tolerance. A plain 1 - 2^(-10t) only reaches 1 - 2^-10, about
  // 0.99902, at the end, and the mirrored curve starts at about 0.00098, so the exponential curves
  // need their endpoints set apart.
  EXPECT_EQ(Easing::Evaluate(EaseType::OutExpo, 0.7f, 0.7f), 1.0f);
  EXPECT_EQ(Easing::Evaluate(EaseType::InExpo, 0.0f, 0.7f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(EaseType::InOutQuad, 0.35f, 0.7f), 0.5f);
  for (EaseType elastic : {EaseType::InElastic, EaseType::OutElastic, EaseType::InOutElastic}) {
    EXPECT_EQ(Easing::Evaluate(elastic, 0.0f, 0.7f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(elastic, 0.7f, 0.7f), 1.0f);
  }
}

TEST(Easing, BackCurvesLeaveTheUnitRange) {
  // Both extremes start at 0 and are searched in steps of a hundredth. InBack is lowest near t =
  // 0.42, at about -0.1, and OutBack mirrors it with a peak near 1.1. Clamping the result to 0..1
  // would fail both checks.
  float peak = 0.0f;
  float dip = 0.0f;
  for (int i = 0; i <= 100; ++i) {
    float time = static_cast<float>(i) / 100.0f;
    peak = std::max(peak, Easing::Evaluate(EaseType::OutBack, time, 1.0f));
    dip = std::min(dip, Easing::Evaluate(EaseType::InBack, time, 1.0f));
  }
  EXPECT_NEAR(peak, 1.1, 0.01);
  EXPECT_LT(dip, -0.09f);
}

TEST(Easing, DefaultIsOutQuadAndTimeIsNotClamped) {
  // The times -0.5 and 1.7 lie outside the duration of 1.3, so the two types must also agree where
  // the curve runs on beyond its ends.
  for (float time : {-0.5f, 0.0f, 0.3f, 1.0f, 1.7f}) {
    EXPECT_EQ(Easing::Evaluate(EaseType::Default, time, 1.3f),
              Easing::Evaluate(EaseType::OutQuad, time, 1.3f));
  }
  // Past the end, in-sine keeps following the cosine: 1 - cos(1.5 * pi / 2).
  EXPECT_NEAR(Easing::Evaluate(EaseType::InSine, 3.0f, 2.0f), 1.7071068, 1e-6);
}

// The flash family counts strokes by the overshoot parameter and weights them by the period.
TEST(Easing, FlashStepsAndWeighting) {
  // The steps go to Evaluate as the overshoot and the weighting as the period.
  struct Case {
    EaseType type;
    float steps;
    float weighting;
    std::array<double, 5> values;  // at 0.1, 0.25, 0.5, 0.75 and 1 of the duration
  };
  // In the third row a stroke lasts 1 / 2.5 = 0.4 of the duration. At 0.25 the first stroke stands
  // at 0.625, which the weighting scales by 0.8 to 0.5. At the end the third stroke is half done,
  // and its 0.5 is scaled by 1.6 to 0.8. The rows with 3 steps show results held at 1.
  const Case cases[] = {
      {EaseType::Flash, 3.0f, 0.5f, {0.583333333, 0.958333333, 1, 1, 1}},
      {EaseType::OutFlash, 3.0f, 0.5f, {0.758333333, 1, 1, 1, 1}},
      {EaseType::Flash, 2.5f, -1.0f, {0.2, 0.5, 0.6, 0.1, 0.8}},
      {EaseType::OutFlash, 2.5f, -1.0f, {0.35, 0.6875, 0.75, 0.1875, 1}},
      {EaseType::Flash, 2.5f, 1.0f, {0.45, 0.525, 0.55, 0.425, 0.5}},
      {EaseType::OutFlash, 2.5f, 1.0f, {0.4875, 0.571875, 0.5875, 0.446875, 0.35}},
  };
  const float fractions[] = {0.1f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const Case& c : cases) {
    for (size_t i = 0; i < 5; ++i) {
      // The fractions are multiplied by the duration of 2, because Evaluate expects a time and not
      // a share of it.
      EXPECT_NEAR(Easing::Evaluate(c.type, fractions[i] * 2.0f, 2.0f, c.steps, c.weighting),
                  c.values[i], 1e-5)
          << "type " << static_cast<int>(c.type) << " steps " << c.steps << " weighting "
          << c.weighting << " at " << fractions[i];
    }
  }
  // With the defaults a flash rises to 1 at duration / 1.70158 and falls back to 2 - 1.70158.
  EXPECT_NEAR(Easing::Evaluate(EaseType::Flash, 1.0f / 1.70158f, 1.0f), 1.0, 1e-6);
  EXPECT_NEAR(Easing::Evaluate(EaseType::Flash, 1.0f, 1.0f), 0.29842, 1e-6);
}

TEST(Easing, UnknownTypeIsRejected) {
  // The table has 36 types, numbered from 0, so 36 is the first value past the end and -1 the
  // first before the start. Evaluate throws for these, while IsValid lets a caller ask beforehand.
  EXPECT_THROW(Easing::Evaluate(static_cast<EaseType>(36), 0.5f, 1.0f), std::out_of_range);
  EXPECT_THROW(Easing::Evaluate(static_cast<EaseType>(-1), 0.5f, 1.0f), std::out_of_range);
  EXPECT_FALSE(Easing::IsValid(static_cast<EaseType>(36)));
  EXPECT_TRUE(Easing::IsValid(EaseType::Default));
}

}  // namespace
}  // namespace engine

// Walks the enum by number, so a curve without a name fails here with its index.
TEST(EaseNames, EveryCurveHasANameThatReadsBackAsItself) {
  for (int i = 0; i < engine::EaseTypeCount; ++i) {
    auto type = static_cast<engine::EaseType>(i);
    std::string_view name = engine::EnumToName(type);
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_EQ(engine::EnumFromName<engine::EaseType>(name), type) << name;
  }
  // The round trip would still pass if two names were swapped, so one spelling is checked against
  // a literal.
  EXPECT_EQ(engine::EnumFromName<engine::EaseType>("InOutBack"), engine::EaseType::InOutBack);
}
