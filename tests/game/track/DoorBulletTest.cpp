// Upgrade doors from the shipped template met by the runner's real bullets: what a bullet's
// damage still is when it reaches a damage door, how a fire-rate door changes the rhythm, and
// that a bullet counts on a door only while it flies, while its explosion counts on every door in
// its sphere on the bullet's behalf.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/core/messages/TapeWeaponMessages.h"
#include "game/track/UpgradeDoor.h"
#include "game/weapon/BulletCreator.h"
#include "game/weapon/BulletPowerData.h"
#include "game/weapon/BulletPowerShapeChanger.h"
#include "tests/game/track/TrackScene.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {
namespace {

class DoorBulletTest : public track_testing::TrackScene {
 protected:
  void SetUp() override {
    BulletPowerStatic::PowerDataQueue().clear();
    BulletPowerStatic::ClearIgnorePowerShoot();
    StartRoad("DoorRun.json", true);
  }
  void TearDown() override {
    BulletPowerStatic::PowerDataQueue().clear();
    TrackScene::TearDown();
  }

  BulletCreator& Creator() { return *player->WeaponHolders()[0]->GetBulletCreator(); }

  std::set<Bullet*> Flying() {
    std::vector<Bullet*> bullets;
    world.FindObjectsOfType(bullets);
    std::set<Bullet*> flying;
    for (Bullet* bullet : bullets) {
      if (bullet->IsFlying()) flying.insert(bullet);
    }
    return flying;
  }

  // The bullet that `shoot` launches (a pooled bullet in flight that was not before).
  template <typename Shoot>
  Bullet* Launched(Shoot shoot) {
    const std::set<Bullet*> before = Flying();
    shoot();
    for (Bullet* bullet : Flying()) {
      if (before.count(bullet) == 0) return bullet;
    }
    return nullptr;
  }

  // The runner's next shot of its own rhythm.
  Bullet* NextShot() {
    for (int frame = 0; frame < 3 * 60; ++frame) {
      if (Bullet* bullet = Launched([this] { Frame(); })) return bullet;
    }
    return nullptr;
  }

  // A door of the template, its number moved by each hit that reaches it.
  UpgradeDoor* DoorAt(engine::Vector3 position, const std::function<void(UpgradeDoor&)>& configure,
                      std::vector<float>* hits = nullptr) {
    UpgradeDoor* door = Place<UpgradeDoor>("UpgradeDoor", position.z, configure);
    engine::Vector3 at = door->GetTransform().Position();
    door->GetTransform().SetPosition({position.x, at.y, at.z});
    if (hits)
      door->bulletDetector->TriggerEnter.Add([hits](Bullet& b) { hits->push_back(b.Damage()); });
    return door;
  }
};

TEST_F(DoorBulletTest, ADamageDoorTakesWhatALevelTenBulletStillCarriesFourUnitsOut) {
  FirstSettings().ApplyTemporaryUpgrade(10.0f, UpgradeType::BulletRange);  // range level 10
  Frame();
  Bullet* bullet = Launched([this] { Creator().Shoot(10.0f, 0); });
  ASSERT_NE(bullet, nullptr);
  const engine::Vector3 muzzle = bullet->GetTransform().Position();
  Frame();
  const float step = engine::Vector3::Distance(bullet->GetTransform().Position(), muzzle);
  std::vector<float> hits;
  UpgradeDoor* door = DoorAt(
      {0.0f, 0.0f, muzzle.z + 4.0f},
      [](UpgradeDoor& d) {
        d.bulletHitType = BulletHitType::BulletDamage;
        d.doorValueMultiplier = 0.5f;
        d.doorStartValue = 0;
      },
      &hits);
  // Back by half the trigger's depth and the bullet's radius, so the bullet's front meets the
  // face of the trigger 4 units out.
  const float face = door->bulletDetector->GetComponent<engine::BoxCollider>()->size.z / 2.0f +
                     bullet->GetComponent<engine::SphereCollider>()->radius;
  door->GetTransform().SetPosition(door->GetTransform().Position() + engine::Vector3{0, 0, face});
  ASSERT_GT(RunUntil([&] { return !bullet->IsFlying(); }, 60), 0);
  ASSERT_EQ(hits.size(), 1u) << "the bullet reaches the door";
  // One frame of flight either way, at the bullet's speed over its range, from level 10.
  EXPECT_NEAR(hits[0], 6.74f, 10.0f * step / bullet->Range());
  EXPECT_EQ(door->CurrentDoorValue(), 3);
  EXPECT_EQ(door->doorValueText->text, "+3");
}

TEST_F(DoorBulletTest, PassingAPlusFiveFireRateDoorMakesTheNextCyclesTwiceAsFast) {
  std::vector<int> shotFrames;
  int frame = 0;
  auto subscription =
      ReactiveSystem::ReactiveMessageHelper::OnEvent<TapeWeaponShootREvent>().Subscribe(
          [&](const TapeWeaponShootREvent&) { shotFrames.push_back(frame); });
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame) Frame();
  };
  UpgradeDoor* door = Place<UpgradeDoor>("UpgradeDoor", 150.0f, [](UpgradeDoor& d) {
    d.doorStartValue = 2;
    d.upgradeType = UpgradeType::FireRate;
  });
  Hit(*door, 3);
  ASSERT_EQ(door->doorValueText->text, "+5");
  run(4 * 60);
  ASSERT_GE(shotFrames.size(), 3u);
  const int before = shotFrames.back() - shotFrames[shotFrames.size() - 2];
  Pass(*door);
  shotFrames.clear();
  run(4 * 60);
  ASSERT_GE(shotFrames.size(), 4u);
  for (size_t i = 2; i < shotFrames.size(); ++i) {
    EXPECT_NEAR(shotFrames[i] - shotFrames[i - 1], before / 2.0, 1.0) << "interval " << i;
  }
  subscription.Dispose();
}

TEST_F(DoorBulletTest, ABulletCountsOnceWhereTwoDoorsOverlapAndNotAgainOnceStopped) {
  Bullet* bullet = NextShot();
  ASSERT_NE(bullet, nullptr);
  const float z = bullet->GetTransform().Position().z + 5.0f;
  std::vector<float> front, behind;
  UpgradeDoor* first = DoorAt(
      {0.0f, 0.0f, z}, [](UpgradeDoor&) {}, &front);
  UpgradeDoor* second = DoorAt(
      {0.0f, 0.0f, z + 0.1f}, [](UpgradeDoor&) {}, &behind);
  ASSERT_GT(RunUntil([&] { return !bullet->IsFlying(); }, 60), 0);
  Frames(10);  // the stopped bullet goes back to its pool; the runner is still short of the doors
  ASSERT_TRUE(first->IsListening() && second->IsListening());
  EXPECT_EQ(front.size() + behind.size(), 1u) << "one bullet, one count";
  EXPECT_EQ(first->CurrentDoorValue() + second->CurrentDoorValue(), 1);
}

TEST_F(DoorBulletTest, AnExplosionCountsAgainOnItsDoorAndOnTheDoorBesideIt) {
  auto explosive = library.Load<BulletPowerData>("weapon/powers/ExplosivePower.json").Shared();
  ASSERT_TRUE(explosive->hasExplosion);
  BulletPowerStatic::PowerDataQueue().push_back(explosive);
  Bullet* bullet = NextShot();
  ASSERT_NE(bullet, nullptr);
  ASSERT_NE(bullet->ActivePowerData, nullptr) << "the shot took the power";
  const engine::Vector3 at = bullet->GetTransform().Position();
  std::vector<float> struck, beside;
  UpgradeDoor* door = DoorAt(
      {at.x, 0.0f, at.z + 5.0f}, [](UpgradeDoor&) {}, &struck);
  // Right behind it, within the explosion's reach of where the bullet stops.
  ASSERT_GT(explosive->explosionRange, 1.5f);
  UpgradeDoor* neighbour = DoorAt(
      {at.x, 0.0f, at.z + 6.0f}, [](UpgradeDoor&) {}, &beside);
  ASSERT_GT(RunUntil([&] { return !bullet->IsFlying(); }, 60), 0);
  Frames(3);  // the explosion's sphere meets the doors
  EXPECT_EQ(struck.size(), 2u) << "the bullet, then its explosion";
  EXPECT_EQ(beside.size(), 1u) << "the explosion only";
  EXPECT_EQ(door->CurrentDoorValue(), 2);
  EXPECT_EQ(neighbour->CurrentDoorValue(), 1);
  engine::Handle<UpgradeDoor> standing = door;
  Frames(12);  // the runner is still short of the door
  ASSERT_NE(standing.Get(), nullptr);
  EXPECT_EQ(struck.size(), 2u) << "the pooled bullet is never handled again";
}

}  // namespace
}  // namespace TolvekGame::InGame::Interactable::DoorSystem
