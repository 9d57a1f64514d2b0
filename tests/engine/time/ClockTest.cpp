/*
 * Feeds frame lengths to a clock and checks scaled and unscaled time, then the switch to step time
 * between the begin and end of a physics step.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/time/Clock.h"

namespace {

TEST(Clock, ScaledAndUnscaledTimeAndTheFrameCap) {
  engine::Clock clock;
  // No frame has begun yet; the first one is frame 0.
  EXPECT_EQ(clock.FrameCount(), -1);
  clock.SetTimeScale(0.5f);
  clock.BeginFrame(0.1f);
  EXPECT_EQ(clock.FrameCount(), 0);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
  clock.BeginFrame(5.0f);  // capped
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), clock.MaximumDeltaTime());
  clock.BeginFrame(std::numeric_limits<float>::quiet_NaN());  // a broken host clock
  EXPECT_EQ(clock.UnscaledDeltaTime(), 0.0f);
  // The 5 s frame counted as the 1/3 s cap and the NaN frame as zero.
  EXPECT_NEAR(clock.UnscaledTime(), 0.1 + 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(clock.Time(), 0.05 + 0.5 / 3.0, 1e-6);
  clock.SetTimeScale(-1.0f);
  EXPECT_EQ(clock.TimeScale(), 0.0f);
}

TEST(Clock, DeltaTimeIsTheStepLengthInsideAPhysicsStep) {
  engine::Clock clock;
  clock.BeginFrame(1.0f / 60.0f);
  clock.BeginPhysicsStep();
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.02f);
  // Inside a step, time follows the steps taken, 0.02, not the frame's 1/60.
  EXPECT_NEAR(clock.Time(), 0.02, 1e-9);
  clock.EndPhysicsStep();
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / 60.0f);
}

}  // namespace
