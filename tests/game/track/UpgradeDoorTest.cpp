// Upgrade doors from the shipped template beside the player on a test road: what a hit does to
// the number, its label and its colours, what passing a door applies to the guns, the obstacle
// in front of a door, and a pair of doors of which only one pays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/track/UpgradeDoor.h"
#include "tests/game/track/TrackScene.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {
namespace {

using Increase = UpgradeDoor::DoorIncreaseType;

// Works on doors the test places far ahead, so only Hit and Pass reach them and each number can be
// worked out by hand. What a door pays is read as the change in the first gun's temporary upgrade,
// so whatever upgrade the gun already carries does not matter.
class UpgradeDoorTest : public track_testing::TrackScene {
 protected:
  // The road must be armed: TemporaryUpgrade goes through the player's first weapon holder to its
  // gun settings and dereferences them without a check. The level also has to hold the object
  // named Pair, which the last test looks up.
  void SetUp() override { StartRoad("DoorRun.json", true); }

  // A door from the template at z, set up by `configure` before it wakes. By default it stands
  // far down the road, out of reach of the player's own shots.
  UpgradeDoor* MakeDoor(const std::function<void(UpgradeDoor&)>& configure, float z = 150.0f) {
    return Place<UpgradeDoor>("UpgradeDoor", z, configure);
  }

  static std::string Label(const UpgradeDoor& door) { return door.doorValueText->text; }
  // Compares material pointers, not colours, so a copy of the right material would not match. The
  // plane has a material of its own, while the board, both poles and the multiplier notch share
  // the other one. A single renderer left in the old state makes the result false.
  static bool Shows(const UpgradeDoor& door, const std::shared_ptr<engine::Material>& plane,
                    const std::shared_ptr<engine::Material>& pole) {
    return door.doorPlaneMeshRenderer->SharedMaterial() == plane &&
           door.doorBoardMeshRenderer->SharedMaterial() == pole &&
           door.leftPoleMeshRenderer->SharedMaterial() == pole &&
           door.rightPoleMeshRenderer->SharedMaterial() == pole &&
           door.multiplierNotchMeshRenderer->SharedMaterial() == pole;
  }
  static bool ShowsPositive(const UpgradeDoor& d) {
    return Shows(d, d.positiveMaterial, d.polePositiveMaterial);
  }
  static bool ShowsNegative(const UpgradeDoor& d) {
    return Shows(d, d.negativeMaterial, d.poleNegativeMaterial);
  }
  static bool ShowsDeactive(const UpgradeDoor& d) {
    return Shows(d, d.deactiveMaterial, d.poleDeactiveMaterial);
  }

  // Types other than FireRate and BulletRange read the bullet damage container. The value is a
  // running total, so callers read it before and after a pass and compare the two.
  float TemporaryUpgrade(UpgradeType type) {
    GunSettings& settings = FirstSettings();
    switch (type) {
      case UpgradeType::FireRate:
        return settings.FireRateGunPropertyContainer().temporaryUpgrade;
      case UpgradeType::BulletRange:
        return settings.BulletRangeGunPropertyContainer().temporaryUpgrade;
      default:
        return settings.BulletDamageGunPropertyContainer().temporaryUpgrade;
    }
  }
};

// Starting at 2 with a multiplier of 1, three hits give 2 + 3 x 1 = 5. The label carries an
// explicit plus sign, and so does the multiplier text.
TEST_F(UpgradeDoorTest, APositiveDoorCountsEachBulletAsOneStep) {
  UpgradeDoor* door = MakeDoor([](UpgradeDoor& d) {
    d.doorStartValue = 2;
    d.doorValueMultiplier = 1.0f;
    d.upgradeType = UpgradeType::FireRate;
  });
  EXPECT_EQ(Label(*door), "+2");
  EXPECT_EQ(door->doorTitleText->text, "FIRE RATE");
  EXPECT_EQ(door->doorMultiplierText->text, "+1");
  EXPECT_TRUE(ShowsPositive(*door));
  Hit(*door, 3);
  EXPECT_EQ(door->CurrentDoorValue(), 5);
  EXPECT_EQ(Label(*door), "+5");
  EXPECT_TRUE(ShowsPositive(*door));
}

// Each hit takes 2 away, so the number goes 1, -1, -3 and never rests on zero. A door of negative
// type still starts in the positive colours, because they follow the sign of the number and not
// the type.
TEST_F(UpgradeDoorTest, ANegativeDoorTurnsToItsNegativeColoursWhenItsNumberDropsBelowZero) {
  UpgradeDoor* door = MakeDoor([](UpgradeDoor& d) {
    d.doorStartValue = 1;
    d.doorValueMultiplier = 2.0f;
    d.doorIncreaseType = Increase::Negative;
  });
  EXPECT_EQ(Label(*door), "+1");
  EXPECT_EQ(door->doorMultiplierText->text, "+2");
  EXPECT_TRUE(ShowsPositive(*door));
  Hit(*door);
  EXPECT_EQ(Label(*door), "-1");
  EXPECT_TRUE(ShowsNegative(*door));
  Hit(*door);
  EXPECT_EQ(Label(*door), "-3");
  EXPECT_TRUE(ShowsNegative(*door));
}

TEST_F(UpgradeDoorTest, HitsRoundDownAndStopAtTheLimit) {
  struct Case {
    const char* name;
    Increase increase;
    BulletHitType hitType;
    float multiplier;
    int start;
    float damage;
    bool limited;
    int limit;
    std::vector<int> after;  // the number after each hit
    const char* label;       // after the last
  };
  // In the first case a hit is worth 3.4 x 0.5 = 1.7, and the number goes 0, 1, 2; a fraction
  // carried over would make it 3 after the second hit. In the second the result is rounded and not
  // the step: 3 - 0.5 = 2.5 becomes 2, whereas a step rounded down to 0 would leave the 3. The
  // limited cases overshoot on their first hit, 9 + 3 = 12 held at 10 and -4 - 2 = -6 held at -5,
  // and then stay there.
  const Case cases[] = {
      {"damage, positive",
       Increase::Positive,
       BulletHitType::BulletDamage,
       0.5f,
       0,
       3.4f,
       false,
       0,
       {1, 2},
       "+2"},
      {"damage, negative",
       Increase::Negative,
       BulletHitType::BulletDamage,
       1.0f,
       3,
       0.5f,
       false,
       0,
       {2, 1, 0},
       "0"},
      {"negative multiplier counts by its size",
       Increase::Positive,
       BulletHitType::HitCount,
       -2.0f,
       0,
       1.0f,
       false,
       0,
       {2},
       "+2"},
      {"limited positive",
       Increase::Positive,
       BulletHitType::HitCount,
       3.0f,
       9,
       1.0f,
       true,
       10,
       {10, 10, 10},
       "+10"},
      {"limited negative: the limit is a floor",
       Increase::Negative,
       BulletHitType::HitCount,
       2.0f,
       -4,
       1.0f,
       true,
       -5,
       {-5, -5},
       "-5"},
  };
  // The doors of earlier cases stay on the road, so each new one goes 5 units further on. The
  // increment happens before the call, which puts the first door at 155.
  float z = 150.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpgradeDoor* door = MakeDoor(
        [&](UpgradeDoor& d) {
          d.doorIncreaseType = c.increase;
          d.bulletHitType = c.hitType;
          d.doorValueMultiplier = c.multiplier;
          d.doorStartValue = c.start;
          d.isLimited = c.limited;
          d.maxDoorValue = c.limit;
        },
        z += 5.0f);
    // The number is recorded after every hit, because a wrong step in between could still end on
    // the right value.
    std::vector<int> after;
    for (size_t i = 0; i < c.after.size(); ++i) {
      Hit(*door, 1, c.damage);
      after.push_back(door->CurrentDoorValue());
    }
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(Label(*door), c.label);
    // Zero counts as not negative: the second case ends on 0 and must not show the negative
    // colours.
    EXPECT_EQ(ShowsNegative(*door), door->CurrentDoorValue() < 0);
  }
}

// Two hits bring the number from 1 to -3, and the pass applies -3 x 0.5 = -1.5. A door can
// therefore make a gun worse.
TEST_F(UpgradeDoorTest, PassingADoorAppliesItsNumberTimesItsPowerOnceAndSpendsIt) {
  UpgradeDoor* door = MakeDoor([](UpgradeDoor& d) {
    d.doorStartValue = 1;
    d.doorValueMultiplier = 2.0f;
    d.doorIncreaseType = Increase::Negative;
    d.doorPowerMultiplier = 0.5f;
    d.upgradeType = UpgradeType::FireRate;
  });
  Hit(*door, 2);
  ASSERT_EQ(Label(*door), "-3");
  const float before = TemporaryUpgrade(UpgradeType::FireRate);
  // The handle turns null once the door is destroyed, which a raw pointer cannot show. The door
  // and its detector are still there until the frame ends, so the checks before Frame may use them
  // directly.
  engine::Handle<UpgradeDoor> handle = door;
  Player::PlayerDetector* detector = door->playerDetector.Get();
  Pass(*door);
  EXPECT_FLOAT_EQ(TemporaryUpgrade(UpgradeType::FireRate) - before, -1.5f);
  EXPECT_FALSE(door->IsListening());
  EXPECT_EQ(detector->TriggerEnter.Count(), 0u);
  Hit(*door);  // a bullet still on its way
  EXPECT_EQ(door->CurrentDoorValue(), -3);
  Frame();
  EXPECT_EQ(handle.Get(), nullptr) << "the door goes at the end of the frame";
}

// Here the door stands close enough for the runner's real shots, so nothing is invoked by hand.
// The test's own listener counts the bullets, which gives a figure independent of the door's
// number to compare with.
TEST_F(UpgradeDoorTest, TheRunnersOwnShotsRaiseTheDoorItThenRunsThrough) {
  UpgradeDoor* door = MakeDoor(
      [](UpgradeDoor& d) {
        d.doorStartValue = 0;
        d.upgradeType = UpgradeType::FireRate;
      },
      25.0f);
  int hits = 0;
  door->bulletDetector->TriggerEnter.Add([&hits](Bullet&) { ++hits; });
  // The start value cannot equal a count of hits, so a player-enter event that never fires fails
  // the check below.
  int passedAt = -100;
  door->OnPlayerEnter.Add([&] { passedAt = door->CurrentDoorValue(); });
  const float before = TemporaryUpgrade(UpgradeType::FireRate);
  engine::Handle<UpgradeDoor> handle = door;
  // Ends as soon as the door is destroyed, with 1200 frames as the cap for a runner that never
  // gets there.
  for (int frame = 0; frame < 20 * 60 && handle.Get(); ++frame) Frame();
  ASSERT_EQ(handle.Get(), nullptr) << "the runner reaches the door";
  EXPECT_GE(hits, 1);
  EXPECT_EQ(passedAt, hits) << "one step per bullet";
  EXPECT_FLOAT_EQ(TemporaryUpgrade(UpgradeType::FireRate) - before, static_cast<float>(hits));
}

TEST_F(UpgradeDoorTest, AFinishedGameSpendsTheDoor) {
  UpgradeDoor* door = MakeDoor([](UpgradeDoor& d) { d.doorStartValue = 2; });
  state->ChangeGameState(GameState::Finished);
  EXPECT_FALSE(door->IsListening());
  EXPECT_EQ(door->bulletDetector->TriggerEnter.Count(), 0u);
  EXPECT_EQ(door->playerDetector->TriggerEnter.Count(), 0u);
}

// The obstacle takes 4 hits and has 2 pieces, so a piece falls on every second hit and 2, 1, 1, 0
// remain.
TEST_F(UpgradeDoorTest, AnObstacleFallsEvenlyOverItsHitsAndTheDoorGivesNothingBehindIt) {
  auto obstructed = [](UpgradeDoor& d) {
    d.doorStartValue = 3;
    d.upgradeType = UpgradeType::FireRate;
  };
  UpgradeDoor* door = Place<UpgradeDoor>("ObstacleUpgradeDoor", 150.0f, obstructed);
  ASSERT_EQ(door->ObstacleHitCount(), 4.0f);
  // This copy of the handles lets the test follow the pieces after they have dropped off the door,
  // and shows later whether they were destroyed.
  const std::vector<engine::Handle<DoorObstaclePiece>> pieces =
      door->obstacleAdapter->obstaclePieceList;
  ASSERT_EQ(pieces.size(), 2u);
  Frame();
  EXPECT_TRUE(door->obstacleAdapter->ObstacleParent()->ActiveSelf());
  EXPECT_TRUE(ShowsDeactive(*door));
  const std::vector<size_t> remaining = {2, 1, 1, 0};
  for (size_t hit = 0; hit < remaining.size(); ++hit) {
    SCOPED_TRACE("hit " + std::to_string(hit + 1));
    Hit(*door);
    EXPECT_EQ(door->obstacleAdapter->RemainingPieces(), remaining[hit]);
    EXPECT_EQ(Label(*door), "+3") << "hits on the obstacle leave the number alone";
    EXPECT_EQ(door->HaveObstacle(), hit + 1 < remaining.size());
  }
  for (const engine::Handle<DoorObstaclePiece>& piece : pieces) {
    EXPECT_TRUE(piece->HasFallen());
    EXPECT_EQ(piece->GetTransform().Parent(), nullptr);
  }
  // With the last piece gone the colours follow the number again, and the next hit counts: 3
  // becomes 4.
  EXPECT_TRUE(ShowsPositive(*door));
  Hit(*door);
  EXPECT_EQ(Label(*door), "+4");
  Frames(121);
  for (const engine::Handle<DoorObstaclePiece>& piece : pieces) EXPECT_EQ(piece.Get(), nullptr);

  // A second door passed while its obstacle stands gives nothing.
  UpgradeDoor* blocked = Place<UpgradeDoor>("ObstacleUpgradeDoor", 160.0f, obstructed);
  // Three of the four hits leave the obstacle standing, one short of opening the door.
  Hit(*blocked, 3);
  const float before = TemporaryUpgrade(UpgradeType::FireRate);
  Pass(*blocked);
  EXPECT_FLOAT_EQ(TemporaryUpgrade(UpgradeType::FireRate), before);
}

// The plain template carries an obstacle too, but with no configuration its parent object is
// inactive.
TEST_F(UpgradeDoorTest, AnOpenDoorHidesItsObstacle) {
  UpgradeDoor* door = MakeDoor([](UpgradeDoor&) {});
  EXPECT_FALSE(door->obstacleAdapter->ObstacleParent()->ActiveSelf());
  EXPECT_TRUE(ShowsPositive(*door));
}

// The pair comes with the level and is not placed by the test. A hit on the right door marks the
// pair as shot at, yet the left one can still be taken, and it pays its full 4.
TEST_F(UpgradeDoorTest, PassingOneDoorOfAPairCancelsTheOther) {
  auto& pair = *Find("Pair").GetGameObject().GetComponent<DualUpgradeDoor>();
  UpgradeDoor* left = pair.upgradeDoorLeft.Get();
  UpgradeDoor* right = pair.upgradeDoorRight.Get();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(Label(*left), "+4");
  EXPECT_EQ(right->doorTitleText->text, "RANGE");
  Hit(*right);
  EXPECT_TRUE(pair.HasFirstShot());
  const float fireRate = TemporaryUpgrade(UpgradeType::FireRate);
  const float range = TemporaryUpgrade(UpgradeType::BulletRange);
  Pass(*left);
  EXPECT_FLOAT_EQ(TemporaryUpgrade(UpgradeType::FireRate) - fireRate, 4.0f);
  EXPECT_FALSE(right->IsListening());
  // The right door has stopped listening, so this entry finds nobody to pay the range upgrade.
  Pass(*right);  // the player brushes the other door on the way through
  EXPECT_FLOAT_EQ(TemporaryUpgrade(UpgradeType::BulletRange), range);
  // The pair lives until the end of the frame, so its handle can still be taken here; after the
  // frame it must be null.
  engine::Handle<DualUpgradeDoor> handle = &pair;
  Frame();
  EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
}  // namespace TolvekGame::InGame::Interactable::DoorSystem
