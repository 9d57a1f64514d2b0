// The runner of the player template at speed 10 (acceleration 15, knock-back -15, bump 0.5 over
// 0.07 + 0.07 s, jump duration 2).
#include <cmath>

#include "engine/tween/TweenSystem.h"
#include "game/input/UnitLocomotion.h"
#include "tests/game/input/PlayerScene.h"

namespace {

using input_testing::kFrame;
using input_testing::PlayerScene;

// Z is the distance run along the road and Y the height above it. The helpers look the player up
// on each call, so Load has to come first.
class LocomotionTest : public PlayerScene {
 protected:
  TolvekGame::Units::UnitLocomotion& Locomotion() {
    return *PlayerRoot().GetGameObject().GetComponent<TolvekGame::Units::UnitLocomotion>();
  }
  float Z() { return PlayerRoot().Position().z; }
  float Y() { return PlayerRoot().Position().y; }
};

TEST_F(LocomotionTest, NothingMovesBeforeTheFirstTapThenTwoSecondsCoverTwentyUnits) {
  Load("StraightRoad.json");
  Frames(30);
  EXPECT_EQ(Z(), 0.0f);
  Frame({Down(540.0f)});  // the level starts in this frame; the runner moves from the next
  EXPECT_EQ(state->CurrentState(), GameState::InGame);
  const float start = Z();
  // This frame and the 119 after it are 120 frames, or 2 s, which at 10 units a second gives 20.
  // The tolerance is a little more than the 0.167 units of one frame.
  Frame({Up(540.0f)});
  Frames(119);
  EXPECT_NEAR(Z() - start, 20.0f, 0.25f);
  EXPECT_NEAR(player->CurrentDistance(), Z(), 1e-6f);
  EXPECT_FLOAT_EQ(player->CurrentSpeed(), 10.0f);
}

TEST_F(LocomotionTest, PausedFreezesAndFinishedStopsForGood) {
  Load("StraightRoad.json");
  StartRun();
  Frames(10);
  state->ChangeGameState(GameState::Paused);
  const float paused = Z();
  Frames(30);
  EXPECT_EQ(Z(), paused);
  state->ChangeGameState(GameState::InGame);
  Frames(10);
  EXPECT_GT(Z(), paused);
  state->ChangeGameState(GameState::Finished);
  const float finished = Z();
  // Going back to InGame lifts a pause but not a finish. After Finished the runner stays put until
  // OpenMovement is called.
  state->ChangeGameState(GameState::InGame);
  Frames(30);
  EXPECT_EQ(Z(), finished);
  player->unitManager->OpenMovement();
  Frames(10);
  EXPECT_GT(Z(), finished);
}

TEST_F(LocomotionTest, AKnockBackReversesCrossesZeroAfterASecondAndRecovers) {
  Load("StraightRoad.json");
  StartRun();
  Frames(5);
  player->TakeImpact(true, false);
  Frame();
  // The hit sets the speed to -15 and the same frame already accelerates it by 15/60, leaving
  // -14.75.
  EXPECT_NEAR(player->CurrentSpeed(), -15.0f + 15.0f * kFrame, 1e-4f);
  int crossing = 0;
  int recovered = 0;
  // Starts at 2 because the first frame after the hit was run above. A zero in crossing or
  // recovered means "not seen yet".
  for (int frame = 2; frame <= 180 && !recovered; ++frame) {
    Frame();
    if (!crossing && player->CurrentSpeed() > 0.0f) crossing = frame;
    if (crossing && player->CurrentSpeed() >= 10.0f - 0.25f) recovered = frame;
  }
  EXPECT_NEAR(crossing * kFrame, 1.0f, 2 * kFrame);
  // From -15 to 0 at 15 a second takes 1 s, and from 0 to 10 another 0.67 s.
  EXPECT_NEAR((recovered - crossing) * kFrame, 0.67f, 3 * kFrame);
  Frames(30);
  // The speed rests up to one acceleration step below its target.
  EXPECT_LE(player->CurrentSpeed(), 10.0f);
  EXPECT_GT(player->CurrentSpeed(), 10.0f - 15.0f * kFrame);
}

TEST_F(LocomotionTest, ABumpPeaksHalfAUnitUpAtPointZeroSevenAndRestsExactlyAtPointOneFour) {
  Load("StraightRoad.json");
  StartRun();
  const float rest = Y();
  player->Bump();
  world.GetInput().BeginFrame({});
  // Frames of exactly 0.07 s end on the top and the end of the bump, which 1/60 s frames would
  // step over.
  world.RunFrame(0.07f);
  EXPECT_FLOAT_EQ(Y(), rest + 0.5f);
  world.GetInput().BeginFrame({});
  world.RunFrame(0.07f);
  EXPECT_EQ(Y(), rest);
  // At 60 frames a second it rises and settles the same way.
  player->Bump();
  float peak = rest;
  // Nine frames are 0.15 s, just past the bump's 0.14 s. No frame falls exactly on 0.07 s, hence
  // the small tolerance on the peak.
  for (int frame = 1; frame <= 9; ++frame) {
    Frame();
    peak = std::max(peak, Y());
  }
  EXPECT_NEAR(peak, rest + 0.5f, 0.002f);
  EXPECT_EQ(Y(), rest);
}

TEST_F(LocomotionTest, ASecondBumpCompletesTheFirstSoItRestsOnTheGround) {
  Load("StraightRoad.json");
  StartRun();
  const float rest = Y();
  player->Bump();
  Frames(3);
  // Comes 0.05 s into the first bump, while the runner is still off the ground. Taking that height
  // as the new rest would leave the runner above the road for good.
  player->Bump();
  Frames(12);
  EXPECT_EQ(Y(), rest);
}

TEST_F(LocomotionTest, ARampJumpPeaksAtOneSecondLandsAtOnePointFiveAndSwapsTheCurveHalfWay) {
  Load("StraightRoad.json");
  StartRun();
  engine::GameObject* ramp = world.CreateObject("Ramp");
  auto curve = library.Load<TolvekGame::Utility::CartesianGetter>("road/CurvedRoad.json");
  player->Jump(ramp->GetTransform(), curve, 2.0f, false);
  auto& steering = *ModelHolder()
                        .GetGameObject()
                        .GetComponent<TolvekCore::InputSystem::HorizontalSwerveInputController>();
  float peak = 0.0f;
  int peakFrame = 0;
  int landed = 0;
  int swapped = 0;
  for (int frame = 1; frame <= 120 && !landed; ++frame) {
    Frame();
    if (Y() > peak) {
      peak = Y();
      peakFrame = frame;
    }
    if (!swapped && steering.Cartesian() == curve.Get()) swapped = frame;
    // The height is also 0 before take-off, so a landing counts only once a peak has been seen.
    if (peakFrame && Y() == 0.0f) landed = frame;
  }
  EXPECT_NEAR(peak, 2.0f, 1e-4f);
  EXPECT_NEAR(peakFrame * kFrame, 1.0f, 1.5f * kFrame);
  // 1.5333 s is 92 frames, and the curve swap at 0.7667 s is half of that.
  EXPECT_NEAR(landed * kFrame, 1.5333f, 1.5f * kFrame);
  EXPECT_NEAR(swapped * kFrame, 0.7667f, 1.5f * kFrame);
  EXPECT_EQ(player->PendingCartesian(), nullptr);
}

TEST_F(LocomotionTest, AJumpHidesTheWeaponsAtItsStartAndShowsThemAtSevenTenthsOfIt) {
  Load("StraightRoad.json");
  player->InitializeWeapons({}, true);  // weapons set up (no guns needed to move the arms)
  StartRun();                           // InGame shows them: the arms close in to x = 0
  Frames(20);
  engine::Transform& arm = Find("Player/ModelHolder/Model/ArmOffsetParent/LeftArmParent");
  ASSERT_EQ(arm.LocalPosition().x, 0.0f);
  engine::GameObject* ramp = world.CreateObject("Ramp");
  player->Jump(ramp->GetTransform(), {}, 2.0f, false);
  int hiding = 0;
  int showing = 0;
  float previous = arm.LocalPosition().x;
  for (int frame = 1; frame <= 100 && !showing; ++frame) {
    Frame();
    const float x = arm.LocalPosition().x;
    // Hiding moves the left arm towards negative x and showing brings it back, so the first fall
    // and the first rise of x mark the two calls.
    if (!hiding && x < previous) hiding = frame;
    if (hiding && x > previous) showing = frame;
    previous = x;
  }
  // The calls come at the jump's start (its first frame) and at 0.7 of its 1.533 s; the arm
  // tweens they start move from the frame after.
  EXPECT_EQ(hiding, 2);
  // 0.7 of 1.5333 s is 1.073 s. One frame is taken off because the arm is first seen to move in
  // the frame after the call.
  EXPECT_NEAR((showing - 1) * kFrame, 0.7f * 1.5333f, 1.5f * kFrame);
}

TEST_F(LocomotionTest, AnImpactThatHidesTheWeaponsShowsThemWhenTheSpeedTurnsPositive) {
  Load("StraightRoad.json");
  player->InitializeWeapons({}, true);
  StartRun();
  Frames(20);
  engine::Transform& arm = Find("Player/ModelHolder/Model/ArmOffsetParent/RightArmParent");
  player->TakeImpact(true, true);
  Frames(20);
  // The right arm hides towards positive x, the mirror of the left one.
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 0.15f);  // hidden at once
  int positive = 0;
  int shown = 0;
  // Counts on from the 20 frames already run since the hit. The speed needs about 60 frames to get
  // from -15 to 0, so 80 leaves some room.
  for (int frame = 21; frame <= 80 && !shown; ++frame) {
    Frame();
    if (!positive && player->CurrentSpeed() > 0.0f) positive = frame;
    if (arm.LocalPosition().x < 0.15f) shown = frame;
  }
  ASSERT_GT(positive, 0);
  EXPECT_EQ(shown, positive);  // called from the runner's tick, so the arm moves in that frame
}

TEST_F(LocomotionTest, ADropSinksToTheLowerRoadInASecondAndSwapsTheCurveHalfWay) {
  Load("StraightRoad.json");
  player->InitializeWeapons({}, true);
  StartRun();
  Frames(20);
  engine::GameObject* lower = world.CreateObject("LowerRoad");
  lower->GetTransform().SetPosition({0.0f, -2.0f, 30.0f});
  auto curve = library.Load<TolvekGame::Utility::CartesianGetter>("road/CurvedRoad.json");
  engine::Transform& arm = Find("Player/ModelHolder/Model/ArmOffsetParent/RightArmParent");
  player->Drop(lower->GetTransform(), curve);
  int swapped = 0;
  int landed = 0;
  bool hidden = false;
  for (int frame = 1; frame <= 90 && !landed; ++frame) {
    Frame();
    // Remembers that the arm was out in any frame, since it may be back before the loop ends.
    hidden = hidden || arm.LocalPosition().x > 0.0f;
    // The waiting curve is cleared when it is taken over, so a null here marks the swap.
    if (!swapped && player->PendingCartesian() == nullptr) swapped = frame;
    if (Y() == -2.0f) landed = frame;
  }
  EXPECT_TRUE(hidden);
  EXPECT_NEAR(swapped * kFrame, 0.5f, 1.5f * kFrame);
  EXPECT_NEAR(landed * kFrame, 1.0f, 1.5f * kFrame);
  // Gives the arms 0.25 s to close in again after the landing.
  Frames(15);
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 0.0f);  // shown again when it lands
}

TEST_F(LocomotionTest, TheModelRollsWithTheSpeed) {
  Load("StraightRoad.json");
  StartRun();
  engine::Transform& roll = Find("Player/ModelHolder/Model/PlayerCostume/Roll");
  const engine::Quaternion before = roll.LocalRotation();
  // One frame turns the model by about 9.55 degrees, well under the half turn beyond which the
  // angle between two rotations would be ambiguous.
  Frame();
  // 10 units a second over a radius of 1: 10 / 2 pi turns of 360 degrees a second.
  EXPECT_NEAR(engine::Quaternion::Angle(before, roll.LocalRotation()),
              10.0f / 6.2831855f * 360.0f * kFrame, 0.01f);
}

TEST_F(LocomotionTest, ThePodiumJumpFinishesAndLandsTheRunnerOnThePodium) {
  Load("StraightRoad.json");
  StartRun();
  Frames(10);
  engine::GameObject* podium = world.CreateObject("Podium");
  podium->GetTransform().SetPosition({0.0f, 1.0f, 8.0f});
  // The run is stopped first, so the jump is the only thing moving the runner towards the podium.
  player->StopAllMovement();
  bool arrived = false;
  player->LevelEndSuccess(&podium->GetTransform(), [&arrived] { arrived = true; });
  EXPECT_EQ(state->CurrentState(), GameState::Finished);
  // 41 frames are 0.683 s and 43 are 0.717 s, so the callback comes at about 0.7 s. The Finished
  // state is set at once, before the jump has run.
  Frames(41);
  EXPECT_FALSE(arrived);
  Frames(2);
  EXPECT_TRUE(arrived);
  engine::Transform& root = player->GetTransform();  // no longer under the level
  // The runner becomes a child of the podium, so code that looks for it under the level won't find
  // it after this.
  EXPECT_EQ(root.Parent(), &podium->GetTransform());
  EXPECT_NEAR(engine::Vector3::Distance(root.Position(), {0.0f, 1.0f, 8.0f}), 0.0f, 1e-4f);
}

TEST_F(LocomotionTest, AFasterRunnerJumpsForLessTime) {
  Load("StraightRoad.json");
  StartRun();
  // The boost lasts 10 s, well beyond the 60 frames watched, so the speed stays at 20 and the peak
  // moves from 1 s to 0.5 s.
  player->SpeedBoost(10.0f, 10.0f);  // move speed 20: every jump time halves
  engine::GameObject* ramp = world.CreateObject("Ramp");
  player->Jump(ramp->GetTransform(), {}, 2.0f, false);
  int peakFrame = 0;
  float peak = 0.0f;
  for (int frame = 1; frame <= 60; ++frame) {
    Frame();
    if (Y() > peak) {
      peak = Y();
      peakFrame = frame;
    }
  }
  EXPECT_NEAR(peakFrame * kFrame, 0.5f, 1.5f * kFrame);
}

TEST_F(LocomotionTest, OverlappingSpeedBoostsEndAtTheBaseValues) {
  Load("StraightRoad.json");
  StartRun();
  auto& locomotion = Locomotion();
  player->SpeedBoost(5.0f, 2.0f);
  EXPECT_FLOAT_EQ(locomotion.MoveSpeed(), 15.0f);
  EXPECT_FLOAT_EQ(locomotion.Acceleration(), 45.0f);
  // The second boost starts at 1 s, so the two overlap until the first ends at 2 s; the second
  // ends at 3 s.
  Frames(60);
  player->SpeedBoost(5.0f, 2.0f);
  // The speed changes add up: 10 + 5 + 5 = 20.
  EXPECT_FLOAT_EQ(locomotion.MoveSpeed(), 20.0f);
  Frames(61);  // the first ends: only its own change is taken back
  EXPECT_FLOAT_EQ(locomotion.MoveSpeed(), 15.0f);
  // The acceleration doesn't fall back with the first boost. It stays at 45 while the second is
  // running and returns to 15 when that one ends.
  EXPECT_FLOAT_EQ(locomotion.Acceleration(), 45.0f);
  Frames(60);
  EXPECT_FLOAT_EQ(locomotion.MoveSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(locomotion.Acceleration(), 15.0f);
  // Two seconds for the actual speed to come down from the boosted value to its target.
  Frames(120);
  EXPECT_LE(player->CurrentSpeed(), 10.0f);
  EXPECT_GT(player->CurrentSpeed(), 9.7f);
}

TEST_F(LocomotionTest, TheBoostRestoresOnTheUnscaledClock) {
  Load("StraightRoad.json");
  StartRun();
  player->SpeedBoost(5.0f, 1.0f);
  // At time scale 0 no game time passes, yet 61 frames are just over 1 s of unscaled time, enough
  // to end the boost.
  world.GetClock().SetTimeScale(0.0f);
  Frames(61);
  EXPECT_FLOAT_EQ(Locomotion().MoveSpeed(), 10.0f);
}

TEST_F(LocomotionTest, AnOverrideIsTheReportedSpeedEvenDuringAHit) {
  Load("StraightRoad.json");
  StartRun();
  player->OverrideSpeed(15.0f, true);
  player->TakeImpact(true, false);
  Frames(10);
  EXPECT_FLOAT_EQ(player->CurrentSpeed(), 15.0f);
  // With the override off the reported speed is negative, so the hit was only covered by the
  // override, not dropped.
  player->OverrideSpeed(0.0f, false);
  Frame();
  EXPECT_LT(player->CurrentSpeed(), 0.0f);
}

TEST_F(LocomotionTest, TheRunnersSubscriptionEndsWithIt) {
  Load("StraightRoad.json");
  const size_t listeners = state->OnGameStateChanged.Count();
  // Makes sure there was something to remove, or the zero below would prove nothing.
  EXPECT_GT(listeners, 0u);
  world.Destroy(level);
  // The count is taken after a full frame, by which time the destroyed level has given up its
  // listeners.
  Frame();
  EXPECT_EQ(state->OnGameStateChanged.Count(), 0u);
  state->ChangeGameState(GameState::InGame);  // nothing left to run against the old level
}

}  // namespace
