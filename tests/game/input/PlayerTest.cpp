// The player on a road with a gap, and the player's entry points.
#include "engine/physics/Collider.h"
#include "game/input/EmptyRoad.h"
#include "game/input/HorizontalSwerveInputController.h"
#include "game/input/LevelEndPlayerDetector.h"
#include "game/input/PlayerDetector.h"
#include "game/input/SwerveToRotate.h"
#include "tests/game/input/PlayerScene.h"

namespace {

using input_testing::PlayerScene;
using TolvekCore::InputSystem::HorizontalSwerveInputController;
using TolvekGame::InGame::EmptyRoad;

// Runs the shipped player along test roads frame by frame and checks what ends or stops a run: a
// gap, a direct stop call, the column at the level's end. A test first calls Load, since Steering,
// Gap and Find all reach into the level it builds; StartRun then taps to enter InGame, and frames
// are stepped by hand while state changes are collected through OnGameStateChanged. The tilt test
// at the end needs no level and drives one component in a bare world.
class PlayerTest : public PlayerScene {
 protected:
  HorizontalSwerveInputController& Steering() {
    return *ModelHolder().GetGameObject().GetComponent<HorizontalSwerveInputController>();
  }
  EmptyRoad& Gap() { return *Find("Gap").GetGameObject().GetComponent<EmptyRoad>(); }
};

TEST_F(PlayerTest, TheRunnerFallsIntoAGapSteeringStopsAndTheTriggerEndsTheLevel) {
  Load("GapRoad.json");
  std::vector<GameState> states;
  // Subscribed before StartRun, so the change to InGame is recorded too and the list cannot be
  // empty after a started run.
  state->OnGameStateChanged.Add([&](GameState s) { states.push_back(s); });
  StartRun();
  // Hold the finger and keep dragging: steering works until the fall.
  Frame({Down(540.0f)});
  float x = 540.0f;
  int fellAt = 0;
  // The cap of 300 frames is 5 seconds, so a runner that never falls leaves the loop with fellAt
  // still 0 and fails the assertion below.
  for (int frame = 0; frame < 300 && state->CurrentState() != GameState::Finished; ++frame) {
    // Three pixels a frame is more than the 2-pixel dead zone, so working steering would react in
    // every frame. From 540 the finger reaches 1002 after 154 steps and then jumps back to 100,
    // which keeps it on the 1080-pixel screen.
    x = x >= 1000.0f ? 100.0f : x + 3.0f;
    // Read before the frame runs, so that after the fall an equal value proves this frame's drag
    // moved nothing. The frame of the fall is not compared, because steering may still have acted
    // in it, nor is the one that reaches Finished, where the stop is lifted.
    const float before = Steering().CurrentPos().x;
    Frame({Move(x)});
    if (!fellAt && player->IsFall()) {
      fellAt = frame;
      EXPECT_NEAR(player->CurrentDistance(), 30.0f, 0.5f);
      EXPECT_TRUE(Steering().DisableInput);
    } else if (fellAt && state->CurrentState() != GameState::Finished) {
      EXPECT_EQ(Steering().CurrentPos().x, before) << "frame " << frame;
    }
  }
  ASSERT_GT(fellAt, 0);
  EXPECT_EQ(state->CurrentState(), GameState::Finished);
  EXPECT_LT(PlayerRoot().Position().y, -0.9f);
  // The camera follower stays behind under the level; Finished lifts the stop, as any state but
  // Store does, but the runner stays stopped.
  EXPECT_EQ(Find("CameraFollower").Parent(), &level->GetTransform());
  EXPECT_FALSE(Steering().DisableInput);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back(), GameState::Finished);
  const float z = PlayerRoot().Position().z;
  Frames(30);
  EXPECT_EQ(PlayerRoot().Position().z, z);
}

TEST_F(PlayerTest, TheGapFailsOnceHoweverManyPlayerCollidersEnter) {
  Load("GapRoad.json");
  {
    engine::World::ConstructionScope scope(world);
    // A second body collider of the same shape: both enter in the same step.
    auto* extra = world.CreateObject("ExtraCollider", &ModelHolder())
                      ->AddComponent<engine::CapsuleCollider>();
    extra->center = {0.0f, 0.9f, 0.0f};
    extra->radius = 0.4f;
    extra->height = 1.8f;
  }
  // The two counters belong together: two entries prove that both colliders reached the trigger,
  // and only then does a single Finished show that the gap fails once.
  int entries = 0;
  Find("Gap/FailTrigger")
      .GetGameObject()
      .GetComponent<TolvekGame::Player::PlayerDetector>()
      ->TriggerEnter.Add([&](TolvekGame::Player::PlayerManager&) { ++entries; });
  int finished = 0;
  state->OnGameStateChanged.Add([&](GameState s) { finished += s == GameState::Finished; });
  StartRun();
  Frames(240);
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Gap().HasFailed());
  // A later entry, even from another state, fails nothing more.
  state->ChangeGameState(GameState::InGame);
  // The state is back at InGame, so a second failure would have to change it to Finished again and
  // raise the count to 2.
  Gap().PlayerEnter(*player);
  EXPECT_EQ(finished, 1);
}

TEST_F(PlayerTest, APlayerFarPastTheGapFindsItsColliderDisabled) {
  Load("GapRoad.json");
  StartRun();
  // Carry the runner over the gap as a ramp would, then let it run on past it.
  PlayerRoot().SetPosition({0.0f, 0.0f, 37.0f});
  Frames(60);
  // Checked together with the collider: it was disabled because the player had passed, not because
  // the gap had already failed.
  EXPECT_FALSE(player->IsFall());
  EXPECT_FALSE(Gap().myCollider->Enabled());
}

TEST_F(PlayerTest, StopAllMovementStopsTheRunnerAndTheSteering) {
  Load("StraightRoad.json");
  StartRun();
  Frames(5);
  player->StopAllMovement();
  const float z = PlayerRoot().Position().z;
  Frame({Down(540.0f)});
  // A drag of 160 pixels would steer 1.6 units at 0.01 a pixel, so a position of exactly 0 shows
  // that it was ignored.
  Frame({Move(700.0f)});
  Frames(10);
  EXPECT_EQ(PlayerRoot().Position().z, z);
  EXPECT_EQ(Steering().CurrentPos().x, 0.0f);
}

TEST_F(PlayerTest, TheLevelEndColumnFinishesTheLevelAndBouncesTheRunnerBack) {
  Load("StraightRoad.json");
  StartRun();
  Frames(30);
  // The runner is stopped first, so its own forward speed does not mix with the bounce and z is
  // the exact start of the 4 units back.
  player->StopAllMovement();
  const float z = PlayerRoot().Position().z;
  player->HitLevelEndColumn();
  EXPECT_EQ(state->CurrentState(), GameState::Finished);
  Frames(70);
  EXPECT_NEAR(PlayerRoot().Position().z, z - 4.0f, 1e-4f);
}

TEST_F(PlayerTest, TheRegistryFindsThePlayerAndTheRunner) {
  Load("StraightRoad.json");
  TolvekGame::Player::PlayerManager* found = nullptr;
  // Looks the player up by the instance ID of its root object. Load empties the registry before it
  // builds the level, so the entry can only come from this player.
  EXPECT_TRUE(
      TolvekCore::Helpers::TolvekObjectHelper::TryToGetObj<TolvekGame::Player::PlayerManager>(
          PlayerRoot().GetGameObject().GetInstanceID(), found));
  EXPECT_EQ(found, player);
  EXPECT_NE(player->CurrentCostume(), nullptr);
  EXPECT_TRUE(player->ArmsInitialized());
}

}  // namespace

namespace {

TEST(SwerveToRotate, RollsTowardTheSideItMovesToAndLevelsWhenStill) {
  engine::World world;
  engine::GameObject* target = world.CreateObject("Target");
  TolvekGame::Player::SwerveToRotate* tilt = nullptr;
  {
    engine::World::ConstructionScope scope(world);
    tilt = world.CreateObject("Tilt")->AddComponent<TolvekGame::Player::SwerveToRotate>();
    tilt->targetTransform = target;
    tilt->rightAngle = -20.0f;
    tilt->leftAngle = 20.0f;
  }
  // Brings the angle into a signed range, so a roll of 345 degrees reads as -15 and the two sides
  // can be compared by sign.
  auto roll = [&] {
    const float z = target->GetTransform().LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  };
  for (int i = 1; i <= 30; ++i) {
    target->GetTransform().SetPosition({0.05f * static_cast<float>(i), 0.0f, 0.0f});
    world.RunFrame(1.0f / 60.0f);
  }
  EXPECT_LT(roll(), -15.0f);
  world.RunFrame(1.0f / 60.0f);
  for (int i = 0; i < 120; ++i) world.RunFrame(1.0f / 60.0f);
  EXPECT_NEAR(roll(), 0.0f, 0.1f);
  tilt->SwitchAngles();
  for (int i = 1; i <= 30; ++i) {
    // Continues from 1.5, where the first loop left the target, so there is no jump. The movement
    // is again to the right, and only the switched angles make the roll positive.
    target->GetTransform().SetPosition({1.5f + 0.05f * static_cast<float>(i), 0.0f, 0.0f});
    world.RunFrame(1.0f / 60.0f);
  }
  EXPECT_GT(roll(), 15.0f);
}

}  // namespace
