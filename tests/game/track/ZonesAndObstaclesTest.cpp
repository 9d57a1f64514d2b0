// Zones and obstacles from the shipped templates on a test road, run into by the real player at
// its base speed of 10: what each one does to the runner, which of them act only once, and the
// wall whose pieces are shot away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/input/UnitLocomotion.h"
#include "game/track/Obstacles.h"
#include "game/track/Zones.h"
#include "tests/game/track/TrackScene.h"

namespace TolvekGame::InGame::Interactable {
namespace {

using input_testing::kFrame;

// The runner moves on its own once the run has started, so an object at z = 4 is reached simply by
// letting frames pass. Effects are read from the height, distance and speed of the player.
class ZonesAndObstaclesTest : public track_testing::TrackScene {
 protected:
  // Unarmed: the runner's own shots would knock the wall's pieces away.
  void SetUp() override { StartRoad("ObstacleRun.json", false); }

  Units::UnitLocomotion& Locomotion() {
    return *PlayerRoot().GetGameObject().GetComponent<Units::UnitLocomotion>();
  }
  // The road lies at height 0, so above zero means a jump or a bump and below zero a drop.
  float Y() { return PlayerRoot().Position().y; }
  float Z() { return PlayerRoot().Position().z; }
};

// The boost raises the move speed from 10 to 15. The second entry falls within the boost and must
// neither stack nor be heard, since the zone stops listening on the first.
TEST_F(ZonesAndObstaclesTest, ASpeedZoneBoostsOnceForItsDurationAndTheRunnerEndsAtItsBaseSpeed) {
  auto* zone = Place<SpeedZoneInteractable>("SpeedZone", 4.0f);
  Units::UnitLocomotion& locomotion = Locomotion();
  ASSERT_FLOAT_EQ(locomotion.MoveSpeed(), 10.0f);
  const int entered = RunUntil([&] { return locomotion.MoveSpeed() != 10.0f; });
  ASSERT_GT(entered, 0) << "the runner never reached the zone";
  EXPECT_FLOAT_EQ(locomotion.MoveSpeed(), 15.0f);
  EXPECT_FALSE(zone->IsListening());
  Pass(*zone);  // a second entry
  EXPECT_FLOAT_EQ(locomotion.MoveSpeed(), 15.0f);

  const int ended = RunUntil([&] { return locomotion.MoveSpeed() == 10.0f; }, 180);
  // The boost is only noticed once a frame is over, so its two seconds are checked to within two
  // frames.
  EXPECT_NEAR(ended * kFrame, 2.0f, 2 * kFrame);
  // The current speed is separate from the move speed and gets time to settle; it must end just
  // under 10 and not stay boosted.
  Frames(120);
  EXPECT_LE(player->CurrentSpeed(), 10.0f);
  EXPECT_GT(player->CurrentSpeed(), 9.7f);
}

// The zone is centred on z = 4 and reaches one unit either way, so the speed of 5 has to last
// until the runner is past z = 5.
TEST_F(ZonesAndObstaclesTest, ASpeedOverrideZoneHoldsItsSpeedOnlyWhileTheRunnerIsInside) {
  Place<SpeedOverrideZoneInteractable>("SpeedOverrideZone", 4.0f);
  ASSERT_GT(RunUntil([&] { return player->CurrentSpeed() == 5.0f; }), 0);
  const int left = RunUntil([&] { return player->CurrentSpeed() != 5.0f; });
  ASSERT_GT(left, 0) << "the override outlasted the zone";
  EXPECT_GT(Z(), 4.0f + 1.0f) << "released before the end of the two-unit strip";
  Frames(60);
  EXPECT_GT(player->CurrentSpeed(), 9.7f);
}

TEST_F(ZonesAndObstaclesTest, ARampZoneJumpsTheRunnerByItsOffsetOnce) {
  auto* ramp = Place<RampInteractable>("RampZone", 4.0f);
  ASSERT_GT(RunUntil([&] { return Y() > 0.0f; }), 0) << "no jump";
  EXPECT_FALSE(ramp->IsListening());
  float peak = 0.0f;
  // The predicate runs once after each frame, so it also serves to sample the height. Its result
  // is not checked here; a runner that never lands is caught by the last line.
  RunUntil(
      [&] {
        peak = std::max(peak, Y());
        return Y() == 0.0f;
      },
      180);
  EXPECT_NEAR(peak, ramp->rampOffset, 1e-3f);
  EXPECT_EQ(Y(), 0.0f);
}

TEST_F(ZonesAndObstaclesTest, ADropZoneLowersTheRunnerToItsLandingOverTheDropAndStaysArmed) {
  auto* zone = Place<DropInteractable>("DropZone", 4.0f);
  // The landing height comes from the zone's own target, so the test follows the template if that
  // is moved.
  const float landing = zone->targetTransform->GetTransform().Position().y;
  ASSERT_LT(landing, 0.0f);
  ASSERT_GT(RunUntil([&] { return Y() < 0.0f; }), 0) << "no drop";
  EXPECT_TRUE(zone->IsListening()) << "a drop zone acts on every entry";
  float lowest = 0.0f;
  // Counting starts after the first frame that already shows a drop, hence the two frames of
  // tolerance on the duration.
  const int landed = RunUntil(
      [&] {
        lowest = std::min(lowest, Y());
        return Y() == landing;
      },
      120);
  EXPECT_NEAR(landed * kFrame, Locomotion().dropDuration, 2 * kFrame);
  EXPECT_EQ(lowest, landing) << "no overshoot below the landing";
  Frames(30);
  EXPECT_EQ(Y(), landing);
  EXPECT_GT(player->CurrentSpeed(), 9.7f) << "the runner runs on below";
}

TEST_F(ZonesAndObstaclesTest, AModeSwitcherChangesTheGameState) {
  auto* switcher = Place<PlayerModeSwitcherInteractable>("ModeSwitcher", 4.0f);
  ASSERT_EQ(switcher->targetGameState, GameState::Bonus);
  EXPECT_GT(RunUntil([&] { return state->CurrentState() == GameState::Bonus; }), 0);
}

TEST_F(ZonesAndObstaclesTest, ADefaultObstacleKnocksTheRunnerBackOnEveryEntry) {
  auto* obstacle = Place<DefaultObstacle>("DefaultObstacle", 4.0f);
  ASSERT_GT(RunUntil([&] { return player->CurrentSpeed() < 0.0f; }), 0) << "no knock-back";
  // The particle is moved from the obstacle to the player's gyro, so it travels with the runner.
  EXPECT_EQ(obstacle->playerEnterParticle->GetTransform().Parent(),
            &player->Gyro()->GetTransform());
  // The runner has to be moving forward again first, otherwise the negative speed below could be
  // left over from the first entry.
  ASSERT_GT(RunUntil([&] { return player->CurrentSpeed() > 0.0f; }, 180), 0);
  Pass(*obstacle);
  Frame();
  EXPECT_LT(player->CurrentSpeed(), 0.0f) << "the second entry pushes back again";
}

TEST_F(ZonesAndObstaclesTest, ABumpObstacleThrowsTheRunnerUpOnceWithoutStoppingIt) {
  engine::GameObject* object = PlaceObject("BumpObstacle", 4.0f);
  auto* bump = object->GetComponent<BumpObstacle>();
  // Fetched up front because the bump component removes itself on contact, while its object and
  // the detector remain.
  Player::PlayerDetector* detector = bump->playerDetector.Get();
  float peak = 0.0f;
  float slowest = 10.0f;
  ASSERT_GT(RunUntil([&] { return Y() > 0.0f; }), 0) << "no bump";
  // Tracks the highest point and the lowest speed over the whole hop; a check at the end alone
  // would miss a brief knock-back.
  RunUntil(
      [&] {
        peak = std::max(peak, Y());
        slowest = std::min(slowest, player->CurrentSpeed());
        return Y() == 0.0f;
      },
      30);
  EXPECT_NEAR(peak, 0.5f, 0.01f);
  EXPECT_GT(slowest, 9.0f) << "a bump is no knock-back";
  EXPECT_EQ(detector->TriggerEnter.Count(), 0u);
  EXPECT_EQ(object->GetComponent<BumpObstacle>(), nullptr) << "the obstacle itself is gone";
  EXPECT_FALSE(object->IsDestroyRequested()) << "its object stays on the road";
}

// The hit turns the piece into a free physics body: no longer kinematic, its collider solid
// instead of a trigger. After 30 + 91 = 121 frames its handle must be null.
TEST_F(ZonesAndObstaclesTest, AShotWallPieceFliesForwardLeavesTheWallAndGoesTwoSecondsLater) {
  auto* wall = Place<WallObstacle>("WallObstacle", 40.0f);
  ASSERT_EQ(wall->RemainingPieces(), 6u);
  WallObstaclePiece* piece = wall->wallObstaclePieceList[0].Get();
  engine::Handle<WallObstaclePiece> handle = piece;
  const float startZ = piece->GetTransform().Position().z;
  Hit(*piece);
  EXPECT_EQ(wall->RemainingPieces(), 5u);
  EXPECT_FALSE(piece->rigidbody->isKinematic);
  EXPECT_FALSE(piece->boxCollider->isTrigger);
  EXPECT_FALSE(piece->IsListening());
  Frames(30);
  EXPECT_GT(piece->GetTransform().Position().z, startZ + 1.0f) << "knocked along the road";
  Frames(91);
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(ZonesAndObstaclesTest, AWallKnocksTheRunnerBackOnlyWhilePiecesStand) {
  struct Case {
    const char* name;
    bool shootAll;
    bool knocksBack;
  };
  // One run: the harmless wall first, so the runner meets the second at full speed.
  for (const Case c : {Case{"shot away", true, false}, Case{"standing", false, true}}) {
    SCOPED_TRACE(c.name);
    // Placed relative to the runner, who has already covered some distance when the second case
    // begins.
    engine::GameObject* object = PlaceObject("WallObstacle", Z() + 4.0f);
    auto* wall = object->GetComponent<WallObstacle>();
    if (c.shootAll) {
      Bullet* bullet = MakeBullet();
      // Each hit takes the front piece off the list, which brings the next one forward and lets
      // the loop end.
      while (wall->RemainingPieces() > 0) {
        wall->wallObstaclePieceList.front()->bulletDetector->TriggerEnter.Invoke(*bullet);
      }
    }
    engine::Handle<engine::GameObject> handle = object;
    // A wall stops listening when the runner meets it, with or without pieces, so this marks the
    // contact in both cases.
    const int passed = RunUntil([&] { return !wall->IsListening(); });
    ASSERT_GT(passed, 0) << "the runner never reached the wall";
    Frame();
    EXPECT_EQ(player->CurrentSpeed() < 0.0f, c.knocksBack);
    RunUntil([&] { return handle.Get() == nullptr; }, 150);
    EXPECT_EQ(handle.Get(), nullptr);
  }
}

// A default obstacle stays armed through any number of entries, but the end of the game silences
// it just like a zone that acts once.
TEST_F(ZonesAndObstaclesTest, FinishedSpendsEveryMember) {
  auto* obstacle = Place<DefaultObstacle>("DefaultObstacle", 30.0f);
  auto* zone = Place<SpeedZoneInteractable>("SpeedZone", 20.0f);
  Frame();
  state->ChangeGameState(GameState::Finished);
  EXPECT_FALSE(obstacle->IsListening());
  EXPECT_FALSE(zone->IsListening());
  EXPECT_EQ(obstacle->playerDetector->TriggerEnter.Count(), 0u);
  EXPECT_EQ(obstacle->bulletDetector->TriggerEnter.Count(), 0u);
  EXPECT_EQ(zone->playerDetector->TriggerEnter.Count(), 0u);
}

}  // namespace
}  // namespace TolvekGame::InGame::Interactable
