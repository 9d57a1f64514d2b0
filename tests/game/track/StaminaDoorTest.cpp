// The stamina door from the shipped template on a test road: its three level labels and item
// colour, a gauge that no number of hits drains (the game's difficulty factor is 0), the first
// hit starting its mover, the capacity message, and a pass that closes it and gives nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/core/messages/DoorMessages.h"
#include "game/motion/Mover.h"
#include "game/track/StaminaDoor.h"
#include "tests/game/track/TrackScene.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {
namespace {

// Puts stamina doors on a fresh road for each test and reads back what they show. MakeDoor sets a
// door's fields through a callback, Hit and Frame then drive bullets and time, and Labels and
// Gauge turn the door's texts and slider into values to compare. The pass test instead puts its
// door at z 25 and lets the runner reach and shoot it in normal play.
class StaminaDoorTest : public track_testing::TrackScene {
 protected:
  void SetUp() override { StartRoad("DoorRun.json", true); }

  StaminaDoor* MakeDoor(const std::function<void(StaminaDoor&)>& configure = {}, float z = 150.0f) {
    return Place<StaminaDoor>("StaminaDoor", z, configure);
  }

  static std::string Labels(const StaminaDoor& door) {
    return door.leftBulletLevelText->text + " " + door.middleBulletLevelText->text + " " +
           door.rightBulletLevelText->text;
  }
  // The slider shows the drained share, not the health left, so a door at full health reads 0.
  static float Gauge(const StaminaDoor& door) { return door.mSlider->FillAmount(); }
};

TEST_F(StaminaDoorTest, TheLabelsShowTheLevelTwiceThenTheNextOrMax) {
  struct Case {
    int authored;
    const char* labels;
  };
  float z = 150.0f;
  for (const Case& c : {Case{0, "0 0 1"}, Case{2, "2 2 3"}, Case{4, "4 4 5"}, Case{5, "5 5 MAX"},
                        Case{7, "5 5 MAX"}}) {
    SCOPED_TRACE(c.authored);
    // Earlier doors stay in the world, so each case moves 5 further on: the first stands at 155,
    // the last at 175.
    StaminaDoor* door = MakeDoor([&](StaminaDoor& d) { d.bulletLevel = c.authored; }, z += 5.0f);
    EXPECT_EQ(Labels(*door), c.labels);
    // The index is the door's own level after waking, not the authored one, because 7 is beyond
    // the top level of 5.
    EXPECT_EQ(door->doorItemRenderer->SharedMaterial(),
              door->doorItemMaterialList[static_cast<size_t>(door->bulletLevel)])
        << "the item wears its level's colour";
  }
}

TEST_F(StaminaDoorTest, NoNumberOfHitsDrainsTheGaugeOrRaisesTheLevel) {
  struct Case {
    const char* name;
    std::vector<float> health;
  };
  // A door authored without a health table has no gauge: it must not level up on every frame.
  for (const Case& c : {Case{"authored table", {10, 20, 30, 40, 50, 60}}, Case{"no table", {}}}) {
    SCOPED_TRACE(c.name);
    StaminaDoor* door = MakeDoor([&](StaminaDoor& d) {
      d.bulletLevel = 2;
      d.healthList = c.health;
    });
    // Read before the first hit, so one comparison serves both the authored table and the empty
    // one.
    const float full = door->MaxHealth();
    for (int i = 0; i < 30; ++i) {
      // Thirty hits of 10 make 300 damage, more than the 210 of the whole authored table, so any
      // drain at all would show.
      Hit(*door, 1, 10.0f);
      Frame();
    }
    Frames(60);
    EXPECT_EQ(door->bulletLevel, 2);
    EXPECT_EQ(Labels(*door), "2 2 3");
    EXPECT_EQ(door->CurrentHealth(), full);
    EXPECT_EQ(Gauge(*door), 0.0f) << "nothing drained";
    EXPECT_TRUE(door->IsListening());
  }
}

TEST_F(StaminaDoorTest, TheFirstHitStartsAManualMoverOnce) {
  TolvekCore::CoreMechanics::Mover* mover = nullptr;
  StaminaDoor* door = MakeDoor([&](StaminaDoor& d) {
    mover = d.GetGameObject().AddComponent<TolvekCore::CoreMechanics::Mover>();
    mover->initType = TolvekCore::CoreMechanics::InitType::Manually;
    mover->vectors = {{2.0f, 0.0f, 0.0f}};
  });
  // A frame passes before the hit to prove that the mover does not start by itself.
  Frame();
  EXPECT_FALSE(mover->HasInitialized());
  Hit(*door);
  EXPECT_TRUE(door->HasFirstShot());
  EXPECT_TRUE(mover->HasInitialized());
}

TEST_F(StaminaDoorTest, TheCapacityMessageCapsTheLevelOfEveryLiveDoor) {
  StaminaDoor* door = MakeDoor([](StaminaDoor& d) { d.bulletLevel = 4; });
  engine::Handle<StaminaDoor> gone = MakeDoor({}, 160.0f);
  world.Destroy(&gone->GetGameObject());
  Frame();
  // The second door must really be gone before the message goes out, or the test would say nothing
  // about destroyed doors.
  ASSERT_EQ(gone.Get(), nullptr);
  // The labels are checked with no frame in between, so the door has to react while the message is
  // being published.
  ReactiveSystem::ReactiveMessageHelper::Publish(ChangeStaminaDoorMaxCapacity(3));
  EXPECT_EQ(door->MaxBulletLevel(), 3);
  EXPECT_EQ(Labels(*door), "3 3 MAX");
}

TEST_F(StaminaDoorTest, TheRunnerShootsTheDoorRunsThroughAndItClosesGivingNothing) {
  StaminaDoor* door = MakeDoor([](StaminaDoor& d) { d.bulletLevel = 1; }, 25.0f);
  int hits = 0;
  door->bulletDetector->TriggerEnter.Add([&hits](Bullet&) { ++hits; });
  const float fireRate = FirstSettings().FireRateGunPropertyContainer().temporaryUpgrade;
  const float damage = FirstSettings().BulletDamageGunPropertyContainer().temporaryUpgrade;
  ASSERT_GT(RunUntil([&] { return !door->IsListening(); }, 20 * 60), 0)
      << "the runner never passed the door";
  EXPECT_GE(hits, 1);
  EXPECT_EQ(Labels(*door), "1 1 2");
  // No listener is left on the player detector, so touching the door again cannot count as a
  // second pass.
  EXPECT_EQ(door->playerDetector->TriggerEnter.Count(), 0u);
  EXPECT_EQ(door->playerEnterParticle->GetTransform().Parent(), &player->Gyro()->GetTransform());
  EXPECT_EQ(FirstSettings().FireRateGunPropertyContainer().temporaryUpgrade, fireRate);
  EXPECT_EQ(FirstSettings().BulletDamageGunPropertyContainer().temporaryUpgrade, damage);
  Frames(30);
  EXPECT_EQ(door->GetTransform().Find("Frame")->LocalScale(), engine::Vector3::Zero())
      << "the close effect shrinks the door away";
}

}  // namespace
}  // namespace TolvekGame::InGame::Interactable::DoorSystem
