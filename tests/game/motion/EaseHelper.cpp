/*
 * Compares named eases with Evaluate for the matching enum value, then pins the stored overshoot
 * and period that shape the flash curves, and the exception for an unknown type.
 */
#include "game/motion/EaseHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TolvekCore::CoreMechanics {
namespace {

TEST(EaseHelper, NamedCurvesAreTheEvaluatedOnes) {
  const std::pair<EaseHelper::EaseFunction, CoreEaseType> named[] = {
      {EaseHelper::EaseLiner, CoreEaseType::Linear},
      {EaseHelper::EaseInSine, CoreEaseType::InSine},
      {EaseHelper::EaseInOutElastic, CoreEaseType::InOutElastic},
      {EaseHelper::EaseInBounce, CoreEaseType::InBounce},
      {EaseHelper::EaseInOutFlash, CoreEaseType::InOutFlash},
      {EaseHelper::DefaultEase, CoreEaseType::Default},
  };
  for (const auto& [function, type] : named) {
    // The samples cover both ends and both halves of a 1.2 s ease, and the comparison is exact.
    for (float time : {0.0f, 0.3f, 0.9f, 1.2f}) {
      EXPECT_EQ(function(time, 1.2f), EaseHelper::Evaluate(time, 1.2f, type));
    }
  }
}

TEST(EaseHelper, StoredParametersShapeTheFlash) {
  EXPECT_FLOAT_EQ(EaseHelper::defaultEaseOvershootOrAmplitude, 1.70158f);
  EXPECT_EQ(EaseHelper::defaultEasePeriod, 0.0f);
  // At full time the flash ends at 2 - 1.70158 = 0.29842 instead of 1, because the stored
  // overshoot is not a whole number. EaseInFlash squares that.
  EXPECT_NEAR(EaseHelper::EaseFlash(2.0f, 2.0f), 0.29842, 1e-5);
  EXPECT_NEAR(EaseHelper::EaseInFlash(2.0f, 2.0f), 0.29842 * 0.29842, 1e-5);
  // With period 0 the weighting leaves the step's result as it is (capped at 1).
  EXPECT_EQ(EaseHelper::WeightedEase(1.70158f, 0.0f, 2, 0.5f, -1.0f, 0.4f), 0.4f);
  EXPECT_EQ(EaseHelper::WeightedEase(1.70158f, 0.0f, 2, 0.5f, -1.0f, 1.4f), 1.0f);
}

TEST(EaseHelper, UnknownTypeFails) {
  EXPECT_THROW(EaseHelper::Evaluate(0.5f, 1.0f, static_cast<CoreEaseType>(99)), std::out_of_range);
}

}  // namespace
}  // namespace TolvekCore::CoreMechanics
