/*
 * Runs step-list animations of position, rotation and scale in a small world and compares the
 * local transform after each frame or group of frames. Build sets a component's fields through a
 * lambda before it starts, and the frames then drive it. A frame applies the value for the time
 * reached so far and advances the timer afterwards, so the first frame still shows the start value
 * and n frames show the value at n - 1 frame times. The frame times are powers of two, which keeps
 * the sums of time exact.
 */
#include "game/motion/AnimationMechanics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/motion/SceneFixture.h"

namespace TolvekCore::CoreMechanics::AnimationMechanics {
namespace {

using engine::Vector3;

class AnimationTest : public motiontest::SceneFixture {};

TEST_F(AnimationTest, StepsApplyBeforeTheTimerAdvancesFrameByFrame) {
  // A step lists its target, duration, delay and ease. The delay of 0.25 s belongs to the second
  // step and is waited out before that step moves. After the last step the list begins again with
  // the first.
  AnimationMover* mover = Build<AnimationMover>([](AnimationMover& m) {
    m.animationStepDataList = {{{0, 1, 0}, 0.5f, 0.0f, CoreEaseType::Linear},
                               {{0, 0, 0}, 0.5f, 0.25f, CoreEaseType::Linear}};
  });
  // Rising: the fourth frame ends the step at 0.75, short of the top. The delay then holds it
  // there for two frames; the sinking step starts exactly from the top. The third frame of the
  // next rise has no delay.
  const float expected[] = {0.0f,  0.25f, 0.5f,  0.75f, 0.75f, 0.75f, 1.0f,
                            0.75f, 0.5f,  0.25f, 0.0f,  0.25f, 0.5f};
  for (size_t frame = 0; frame < std::size(expected); ++frame) {
    world.RunFrame(0.125f);
    EXPECT_FLOAT_EQ(mover->GetTransform().LocalPosition().y, expected[frame]) << "frame " << frame;
  }
}

// From 350 to 10 the plain difference is -340 degrees over 1 s, so each frame of 0.25 s takes off
// 85. The shortest way would go up by 5 a frame instead.
TEST_F(AnimationTest, RotatorInterpolatesTheAngleValuesNotTheShortestWay) {
  AnimationRotator* rotator = Build<AnimationRotator>([](AnimationRotator& r) {
    r.GetTransform().SetLocalEulerAngles({0, 350, 0});
    r.animationStepDataList = {{{0, 10, 0}, 1.0f, 0.0f, CoreEaseType::Linear}};
  });
  const float expected[] = {350.0f, 265.0f, 180.0f, 95.0f};
  for (float yaw : expected) {
    world.RunFrame(0.25f);
    EXPECT_NEAR(rotator->GetTransform().LocalEulerAngles().y, yaw, 1e-3f);
  }
}

TEST_F(AnimationTest, ScalerEasesTheLocalScale) {
  AnimationScaler* scaler = Build<AnimationScaler>([](AnimationScaler& s) {
    s.animationStepDataList = {{{3, 3, 3}, 1.0f, 0.0f, CoreEaseType::InQuad}};
  });
  // InQuad squares the progress: 0.5 becomes 0.25, and of the way from 1 to 3 that makes a scale
  // of 1.5.
  Frames(3, 0.25f);  // the third frame applies the value at 0.5 s
  EXPECT_FLOAT_EQ(scaler->GetTransform().LocalScale().x, 1.0f + 2.0f * 0.25f);
}

TEST_F(AnimationTest, PauseFreezesMidStepAndContinueResumes) {
  AnimationMover* mover = Build<AnimationMover>([](AnimationMover& m) {
    m.animationStepDataList = {{{4, 0, 0}, 1.0f, 0.0f, CoreEaseType::Linear}};
  });
  // The frames apply 0, 1 and 2, and the timer stands at 0.75 s when the pause comes. The paused
  // 1.25 s would outlast the whole step if time still ran. The first frame after Continue applies
  // 0.75 s, which is 3.
  Frames(3, 0.25f);
  mover->Pause();
  Frames(5, 0.25f);
  EXPECT_FLOAT_EQ(mover->GetTransform().LocalPosition().x, 2.0f);
  mover->Continue();
  world.RunFrame(0.25f);
  EXPECT_FLOAT_EQ(mover->GetTransform().LocalPosition().x, 3.0f);
}

TEST_F(AnimationTest, ZeroDurationStepCompletesAtOnce) {
  AnimationMover* mover = Build<AnimationMover>([](AnimationMover& m) {
    m.animationStepDataList = {{{0, 2, 0}, 0.0f, 0.0f, CoreEaseType::Linear},
                               {{0, 0, 0}, 1.0f, 0.0f, CoreEaseType::Linear}};
  });
  // A step without duration reaches its target within its first frame, with no progress to divide
  // out.
  world.RunFrame(0.25f);
  EXPECT_EQ(mover->GetTransform().LocalPosition(), Vector3(0, 2, 0));
  world.RunFrame(0.25f);
  EXPECT_EQ(mover->GetTransform().LocalPosition(), Vector3(0, 2, 0));  // next step, from the top
  // A quarter of the way down from 2 to 0.
  world.RunFrame(0.25f);
  EXPECT_FLOAT_EQ(mover->GetTransform().LocalPosition().y, 1.5f);
}

TEST_F(AnimationTest, EmptyStepListStaysIdle) {
  // With no steps the mover still counts as begun, yet it must leave the start position given to
  // Build untouched.
  AnimationMover* mover = Build<AnimationMover>([](AnimationMover&) {}, {1, 2, 3});
  EXPECT_TRUE(mover->HasBegan());
  Frames(3, 0.25f);
  EXPECT_EQ(mover->GetTransform().LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(AnimationTest, AuthoredTargetIsAnimatedInsteadOfTheOwnObject) {
  engine::GameObject* animated = world.CreateObject("Animated");
  AnimationMover* mover = Build<AnimationMover>([&](AnimationMover& m) {
    m.target = animated;
    m.initType = InitType::Manually;
    m.animationStepDataList = {{{0, 0, 8}, 1.0f, 0.0f, CoreEaseType::Linear}};
  });
  // With manual init the test starts the mover itself, after the target is set. The second frame
  // applies a quarter of the 8 units to the target, while the mover's own object stays at the
  // origin.
  mover->InitManuel();
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(animated->GetTransform().LocalPosition().z, 2.0f);
  EXPECT_EQ(mover->GetTransform().LocalPosition(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace TolvekCore::CoreMechanics::AnimationMechanics
