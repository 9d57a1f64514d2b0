// Tweens ease with the engine's shared curves, passing their parameters through.
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/math/Easing.h"

namespace engine {
namespace {

TEST_F(TweenTest, EveryEaseFollowsTheSharedCurveAndEndsExactly) {
  for (int type = 0; type < EaseTypeCount; ++type) {
    const auto ease = static_cast<EaseType>(type);
    // Starts outside the tween's 0 to 1 range, so an ease whose setter is never called cannot pass
    // by accident.
    float value = -1.0f;
    tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; }).SetEase(ease);
    for (float t : {0.25f, 0.5f, 0.75f}) {
      Frame(0.25f);
      EXPECT_FLOAT_EQ(value, Easing::Evaluate(ease, t, 1.0f)) << "ease " << type << " at " << t;
    }
    // Completes the tween while value, which the setter holds by reference, is still in scope.
    Frame(0.25f);
    // Compared exactly, since the end must be the end value itself and not a rounded curve result.
    EXPECT_EQ(value, 1.0f) << "ease " << type << " ends at its end value, flash included";
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float value = 0.0f;
  tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; });
  Frame(0.5f);
  // Out-quad at half time: 1 - (1 - 0.5)² = 0.75.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

// One ease with its two parameters and the values expected from a 0 to 1 tween.
struct ParameterRow {
  EaseType ease;
  float overshootOrAmplitude;
  float period;
  float at[3];  // at 1/4, 1/2 and 3/4 of the duration
};

TEST_F(TweenTest, EaseParametersReachTheCurves) {
  // Worked out by hand from the curve definitions (Penner's back and elastic; the stepped flash
  // with its weighting), independently of the engine.
  const std::vector<ParameterRow> rows = {
      {EaseType::InBack, 3.0f, 0.0f, {-0.125f, -0.25f, 0.0f}},
      {EaseType::OutBack, 0.5f, 0.0f, {0.6484375f, 0.9375f, 1.0078125f}},
      {EaseType::OutElastic, 2.0f, 0.4f, {0.908493649f, 1.05412659f, 0.989327927f}},
      {EaseType::OutElastic, 0.5f, 0.0f, {0.911611652f, 1.015625f, 1.00552427f}},
      {EaseType::Flash, 3.0f, -0.5f, {0.5f, 0.5f, 0.25f}},
      {EaseType::InFlash, 2.5f, 0.5f, {0.634375f, 0.7375f, 0.409375f}},
      {EaseType::OutFlash, 3.0f, -0.5f, {0.625f, 0.75f, 0.4375f}},
      {EaseType::InOutFlash, 3.0f, 0.0f, {0.875f, 0.5f, 0.125f}},
  };
  // InBack with overshoot 3 at a quarter gives 0.25² * (4 * 0.25 - 3) = -0.125. The second elastic
  // row shows the fallbacks: an amplitude below 1 acts as 1 and a period of 0 as 0.3.
  for (const ParameterRow& row : rows) {
    float value = 0.0f;
    tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })
        .SetEase(row.ease, row.overshootOrAmplitude, row.period);
    for (int i = 0; i < 3; ++i) {
      Frame(0.25f);
      EXPECT_NEAR(value, row.at[i], 1e-5) << "ease " << static_cast<int>(row.ease) << " with "
                                          << row.overshootOrAmplitude << ", " << row.period;
    }
    // Finishes this row's tween before the value it writes to goes out of scope.
    Frame(0.25f);
  }
}

TEST_F(TweenTest, UnknownEaseIsRejected) {
  Tween t = tweens.To(0.0f, 1.0f, 1.0f, nullptr);
  // The count is one past the last valid ease, so it is the smallest value that must be rejected.
  EXPECT_THROW(t.SetEase(static_cast<EaseType>(EaseTypeCount)), std::out_of_range);
}

}  // namespace
}  // namespace engine
