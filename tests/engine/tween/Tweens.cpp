// Value, transform and jump tweens; options: delay, loops, clocks, pause.
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Compares each axis separately, so a failure names the axis. Used for values on the way; ends are
// compared exactly with EXPECT_EQ.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenTest, ValueTweensDeliverEveryStepAndTheExactEnd) {
  float f = 0.0f;
  Vector3 v;
  Color c;
  tweens.To(0.1f, 0.3f, 0.5f, [&f](float x) { f = x; }).SetEase(EaseType::Linear);
  tweens.To(Vector3{0, 0, 0}, Vector3{2, 4, 6}, 0.5f, [&v](Vector3 x) { v = x; })
      .SetEase(EaseType::Linear);
  tweens.To(Color::Black(), Color::Clear(), 0.5f, [&c](Color x) { c = x; })
      .SetEase(EaseType::Linear);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(f, 0.2f);
  ExpectNear(v, {1, 2, 3});
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  Frame(0.25f);
  // The exact comparison matters for 0.1 to 0.3, where start plus difference may round to a
  // neighbour of 0.3f. The last step has to deliver the given end itself.
  EXPECT_EQ(f, 0.3f);
  EXPECT_EQ(v, (Vector3{2, 4, 6}));
  EXPECT_EQ(c, Color::Clear());
  EXPECT_EQ(tweens.AliveCount(), 0);
}

TEST_F(TweenTest, TransformTweensStartFromTheValuesAtTheirStart) {
  GameObject* parent = world.CreateObject("parent");
  GameObject* child = world.CreateObject("child", &parent->GetTransform());
  // The parent's offset makes world and local positions differ: local x 2 is world x 12. Move
  // works in world space, so mixing up the two would show at once.
  parent->GetTransform().SetPosition({10, 0, 0});
  Transform& t = child->GetTransform();

  tweens.Move(t, {14, 0, 0}, 1.0f).SetEase(EaseType::Linear).SetDelay(0.5f);
  t.SetLocalPosition({2, 0, 0});  // moved before the delay ends: the tween starts from here
  Frame(0.5f);
  ExpectNear(t.Position(), {12, 0, 0});
  // Half of the 1 s move from 12 to 14 gives 13. Had the start been read when Move was called, at
  // world x 10, this would be 12.
  Frame(0.5f);
  ExpectNear(t.Position(), {13, 0, 0});
  Frame(0.5f);
  EXPECT_EQ(t.Position(), (Vector3{14, 0, 0}));

  tweens.LocalMove(t, {0, 1, 0}, 1.0f);
  // Runs alongside the local move on the same transform, so neither may overwrite what the other
  // writes. The single number applies to all three axes.
  tweens.Scale(t, 0.5f, 1.0f);
  Frame(1.0f);
  EXPECT_EQ(t.LocalPosition(), (Vector3{0, 1, 0}));
  EXPECT_EQ(t.LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, RotationTurnsEachAngleTheShortWay) {
  Transform& t = world.CreateObject("o")->GetTransform();
  t.SetLocalEulerAngles({0, 350, 0});
  tweens.LocalRotate(t, {0, 10, 0}, 1.0f).SetEase(EaseType::Linear);
  Frame(0.5f);
  EXPECT_NEAR(t.LocalEulerAngles().y, 0.0f, 1e-3f);  // through 0, not back through 180
  Frame(0.5f);
  EXPECT_NEAR(t.LocalEulerAngles().y, 10.0f, 1e-3f);

  tweens.Rotate(t, {0, 0, 0}, 1.0f);
  Frame(1.0f);
  // Measures the angle between the two orientations instead of comparing Euler angles, since
  // different angle triples can describe the same rotation.
  EXPECT_NEAR(Quaternion::Angle(t.Rotation(), Quaternion::Identity()), 0.0f, 1e-3f);
}

TEST_F(TweenTest, JumpPeaksAtItsHeightAndLandsOnItsPoint) {
  Transform& t = world.CreateObject("o")->GetTransform();
  // The arguments after the end point are the height, the number of jumps and the duration. The
  // arc adds 4 * height * p * (1 - p) to the straight line between the ends, with p the share of
  // the jump's time.
  tweens.Jump(t, {4, 1, 0}, 2.0f, 1, 1.0f).SetEase(EaseType::Linear);
  Frame(0.5f);
  // Half way: base height half way up, plus the full arc.
  ExpectNear(t.Position(), {2, 0.5f + 2.0f, 0});
  Frame(0.25f);
  // At p = 0.75 the line has risen 0.75 and the arc adds 2 * 4 * 0.75 * 0.25 = 1.5, so y is 2.25.
  ExpectNear(t.Position(), {3, 0.75f + 2.0f * 4 * 0.75f * 0.25f, 0});
  Frame(0.25f);
  EXPECT_EQ(t.Position(), (Vector3{4, 1, 0}));

  // Two jumps: back at base height half way, peaks at each quarter.
  tweens.LocalJump(t, {4, 1, 0}, 1.0f, 2, 1.0f).SetEase(EaseType::Linear);
  Frame(0.25f);
  // The jump starts and ends at {4, 1, 0}, so only the arc moves it. A quarter of the whole time
  // is the middle of the first of two jumps, at full height: 1 + 1 = 2.
  ExpectNear(t.LocalPosition(), {4, 2, 0});
  Frame(0.25f);
  ExpectNear(t.LocalPosition(), {4, 1, 0});
}

TEST_F(TweenTest, JumpEaseMovesTheGroundTrackAndTheArcKeepsTime) {
  Transform& t = world.CreateObject("o")->GetTransform();
  tweens.Jump(t, {0, 0, 10}, 1.0f, 1, 1.0f).SetEase(EaseType::InQuad);
  Frame(0.5f);
  // In-quad turns half the time into 0.5 * 0.5 = 0.25 of the way, so z is 2.5. The arc uses the
  // uneased 0.5 and stands at its peak of 1; an eased arc would give 0.75.
  ExpectNear(t.Position(), {0, 1.0f, 2.5f});
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    // Four entries cover the 2 s that both loops last. The fifth is read one frame after the end
    // and shows that a finished tween leaves its value alone.
    float at[5];  // after each 0.5 s of two 1 s loops, then the end
  };
  const Case cases[] = {
      {LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},  // at 1 s the second loop has begun
      {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
      {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.0f}},
  };
  for (const Case& c : cases) {
    // Starts outside the range of every case, so a setter that never ran could not pass for a
    // value of 0.
    float value = -1.0f;
    Tween t = tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })
                  .SetEase(EaseType::Linear)
                  .SetLoops(2, c.type);
    // Duration covers all loops, not one.
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    for (float expected : c.at) {
      Frame(0.5f);
      EXPECT_NEAR(value, expected, 1e-6f) << "loop type " << static_cast<int>(c.type);
    }
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheirLoop) {
  float value = 0.0f;
  int completions = 0;
  Tween t = tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })
                .SetEase(EaseType::Linear)
                .SetLoops(-1, LoopType::Yoyo)
                .OnComplete([&completions] { ++completions; });
  // Odd loops run up and even ones down. Seven full loops end at 1, and half of the eighth brings
  // the value back to 0.5.
  Frames(10, 0.75f);  // 7.5 s: half way back in the eighth loop
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(completions, 0);
  // An endless tween has no last loop, so Complete ends the one it is in. The eighth runs
  // backwards and ends at 0.
  t.Complete();
  EXPECT_EQ(value, 0.0f);  // an even number of yoyo loops ends where it began
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledClockIgnoresTheTimeScale) {
  Time::SetTimeScale(0.5f);
  float scaled = 0.0f, unscaled = 0.0f;
  tweens.To(0.0f, 1.0f, 1.0f, [&scaled](float v) { scaled = v; }).SetEase(EaseType::Linear);
  tweens.To(0.0f, 1.0f, 1.0f, [&unscaled](float v) { unscaled = v; })
      .SetEase(EaseType::Linear)
      .SetUnscaled();
  int scaledCalls = 0, unscaledCalls = 0;
  tweens.DelayedCall(1.0f, [&scaledCalls] { ++scaledCalls; });
  // The last argument selects the unscaled clock, as SetUnscaled does for the value tween above.
  tweens.DelayedCall(
      1.0f, [&unscaledCalls] { ++unscaledCalls; }, true);

  // At half speed this frame is worth 0.25 s on the scaled clock and the full 0.5 s on the
  // unscaled one. After two frames the unscaled pair is done and the scaled pair is half way.
  Frame(0.5f);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
  EXPECT_EQ(unscaled, 1.0f);
  EXPECT_EQ(scaledCalls, 0);
  EXPECT_EQ(unscaledCalls, 1);
  Frames(2, 0.5f);
  EXPECT_EQ(scaled, 1.0f);
  EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, DelayedCallFiresOnTheFrameItsTimeIsReached) {
  int calls = 0;
  tweens.DelayedCall(0.5f, [&calls] { ++calls; });
  // 29 frames are about 0.483 s and the 30th reaches 0.5 s. The sum of thirty rounded steps must
  // still count as reached, or the call would come a frame late.
  Frames(29, 1.0f / 60.0f);
  EXPECT_EQ(calls, 0);
  Frame(1.0f / 60.0f);
  EXPECT_EQ(calls, 1);
  // Another second, twice the delay, shows that the call does not repeat.
  Frames(60, 1.0f / 60.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ADelayedCallsStartCallbackFiresWithTheCallNotWhenItIsMade) {
  // The call's seconds are its delay: its start comes on the frame they have passed, just before
  // the call itself.
  tweens.DelayedCall(0.5f, Record("call")).OnStart(Record("start"));
  Frames(29, 1.0f / 60.0f);
  EXPECT_TRUE(log.empty());
  Frame(1.0f / 60.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "call"}));
  log.clear();
  // Its seconds are its delay, so SetDelay replaces them; a call of no seconds starts and runs in
  // the next tween phase.
  tweens.DelayedCall(1.0f, Record("later")).SetDelay(0.25f).OnStart(Record("later start"));
  tweens.DelayedCall(0.0f, Record("now")).OnStart(Record("now start"));
  EXPECT_TRUE(log.empty());
  Frame(1.0f / 60.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"now start", "now"}));
  // With the frame above this makes 14 frames, about 0.233 s, short of the new 0.25 s delay. The
  // 15th frame reaches it, long before the original 1 s.
  Frames(13, 1.0f / 60.0f);
  EXPECT_EQ(log.size(), 2u);
  Frame(1.0f / 60.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"now start", "now", "later start", "later"}));
}

TEST_F(TweenTest, AnOwnersValueTweenDiesWithItsOwnerBeforeTheSetterRunsAgain) {
  GameObject* owner = world.CreateObject("Owner");
  float value = 0.0f;
  int kills = 0;
  tweens
      .To(*owner, 0.0f, 1.0f, 1.0f,
          [owner, &value](float v) {
            // Safe: the tween never calls this once the owner is gone.
            value = v + static_cast<float>(owner->GetTransform().ChildCount());
          })
      .SetEase(EaseType::Linear)
      .OnComplete(Record("complete"))
      .OnKill([&kills] { ++kills; });
  Frames(30, 1.0f / 60.0f);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  world.Destroy(owner);
  // Sixty frames are a full second, enough for the tween to reach 1 and complete if it had
  // outlived its owner.
  Frames(60, 1.0f / 60.0f);
  // One frame moves the value by 1/60, about 0.017, so 0.02 allows a single last step and no
  // second.
  EXPECT_NEAR(value, 0.5f, 0.02f);  // at most the frame of the destruction itself
  EXPECT_EQ(kills, 1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tweens.AliveCount(), 0);
}

TEST_F(TweenTest, ASingleAxisMoveLeavesTheOtherAxesToWhateverElseMovesThem) {
  GameObject* roll = world.CreateObject("Roll");
  Transform& t = roll->GetTransform();
  t.SetPosition({0, 1, 0});
  tweens.MoveX(t, 2.0f, 1.0f).SetEase(EaseType::Linear);
  tweens.LocalMoveY(t, 3.0f, 0.5f).SetEase(EaseType::Linear).SetDelay(0.5f);
  for (int i = 0; i < 30; ++i) {
    // Written before each frame, between tween steps. A MoveX that stored the whole position at
    // its start and wrote it back would undo this, and z would not reach 30 * 0.1 = 3.
    t.SetPosition(t.Position() + Vector3{0, 0, 0.1f});  // the road carries it forward
    Frame(1.0f / 60.0f);
  }
  EXPECT_NEAR(t.Position().x, 1.0f, 1e-4f);
  // The Y tween's delay runs out just about now, after 30 frames, so it has made no visible
  // progress yet.
  EXPECT_NEAR(t.Position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(t.Position().z, 3.0f, 1e-4f);
  for (int i = 0; i < 30; ++i) {
    t.SetPosition(t.Position() + Vector3{0, 0, 0.1f});
    Frame(1.0f / 60.0f);
  }
  EXPECT_NEAR(t.Position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(t.Position().y, 3.0f, 1e-5f);  // started from 1 once its delay passed
  EXPECT_NEAR(t.Position().z, 6.0f, 1e-4f);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
  float value = 0.0f;
  Tween t = tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; }).SetEase(EaseType::Linear);
  Frame(0.25f);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // A full second passes while paused, enough to finish the tween if time still counted. After
  // Play it goes on from 0.25 and the next quarter second gives 0.5.
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  t.Play();
  Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, EmptyAndDeadHandlesDoNothing) {
  // A default handle refers to no tween. Each call on it must be harmless, and its duration reads
  // as 0.
  Tween none;
  none.Kill(true);
  none.Complete();
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(none.Duration(), 0.0f);

  Tween t = tweens.DelayedCall(0.1f, nullptr);
  Frame(0.25f);
  EXPECT_FALSE(t.IsActive());
  Tween reused = tweens.DelayedCall(1.0f, nullptr);  // may take the dead one's place
  // The old handle must recognise that its tween is gone, even if the new tween took over its
  // storage; otherwise this would kill a stranger.
  t.Kill();
  EXPECT_TRUE(reused.IsActive());
}

TEST_F(TweenTest, TweensRunAfterRoutinesAndBeforeLateTicks) {
  struct Probe final : Component {
    void Update() override { seen.push_back("update " + std::to_string(value)); }
    void LateUpdate() override { seen.push_back("late " + std::to_string(value)); }
    int value = 0;
    std::vector<std::string> seen;
  };
  Probe* probe = world.CreateObject("probe")->AddComponent<Probe>();
  // A delay of zero does not run the call at once but in the next frame's tween phase. Update
  // still sees 0 and LateUpdate of the same frame sees 1, which places that phase between them.
  tweens.DelayedCall(0.0f, [probe] { probe->value = 1; });
  Frame(0.1f);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"update 0", "late 1"}));
}

}  // namespace
}  // namespace engine
