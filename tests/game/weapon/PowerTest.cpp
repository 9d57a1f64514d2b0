/*
 * Follows bullet powers from pickup and card to the shot that uses them. A card's gauge pushes its
 * power into a static queue, a bullet creator takes the front entry when it shoots, and a static
 * hold-off then keeps further shots from taking another for a while. Queue and hold-off are shared
 * by all guns and outlive a scene, so the fixture clears them before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/messages/BulletPowerMessages.h"
#include "game/flow/Level.h"
#include "game/track/BulletPowerCollectable.h"
#include "game/weapon/BulletPowerCard.h"
#include "game/weapon/BulletPowerManager.h"
#include "game/weapon/BulletPowerShapeChanger.h"
#include "game/weapon/TapeModel.h"
#include "tests/game/weapon/PlayerWeaponScene.h"

namespace TolvekGame::InGame {
namespace {

using ReactiveSystem::ReactiveMessageHelper;
using UpgradeType = Interactable::DoorSystem::UpgradeType;

// The player scene with the power manager of the game and the shipped powers.
class PowerTest : public weapontest::PlayerWeaponScene {
 protected:
  void SetUp() override {
    weapontest::PlayerWeaponScene::SetUp();
    // This happens before the manager exists, so it starts with no power queued and no hold-off
    // running.
    BulletPowerStatic::PowerDataQueue().clear();
    BulletPowerStatic::ClearIgnorePowerShoot();
    manager = engine::TemplateRef<BulletPowerManager>(
                  library.LoadTemplate("managers/BulletPowerManager.json"))
                  .Instantiate();
    ASSERT_NE(manager, nullptr);
    manager->Construct();
    triple = library.Load<BulletPowerData>("weapon/powers/TriplePower.json").Shared();
    explosive = library.Load<BulletPowerData>("weapon/powers/ExplosivePower.json").Shared();
  }

  // The bullets now flying, by the order of the shot each came from.
  std::vector<int> FlyingOrders() {
    std::vector<Bullet*> bullets;
    world.FindObjectsOfType(bullets);
    std::vector<int> orders;
    for (Bullet* bullet : bullets) {
      // Pooled bullets and bullets without a roll or a model are left out. The sort below makes
      // the result independent of the order in which the world lists its objects.
      TapeBullet* roll = bullet->GetTapeBullet();
      TapeModel* model = roll ? roll->CurrentTapeModel() : nullptr;
      if (bullet->IsFlying() && model) orders.push_back(model->TrailPriority());
    }
    std::sort(orders.begin(), orders.end());
    return orders;
  }

  BulletPowerManager* manager = nullptr;
  std::shared_ptr<const BulletPowerData> triple;
  std::shared_ptr<const BulletPowerData> explosive;
};

TEST_F(PowerTest, CardGaugeQueuesItsPowerEveryCooldownPlusTheReload) {
  BulletPowerCard* card = manager->SpawnBulletPowerCard(explosive, 5);  // cooldowns {8, 7, 6}
  ASSERT_NE(card, nullptr);
  // Level 5 uses the last cooldown, 6 seconds, so three seconds fill half the gauge. The next
  // three seconds and one frame complete it.
  Frames(3 * 60);
  EXPECT_NEAR(card->Gauge(), 0.5f, 0.01f);
  EXPECT_TRUE(BulletPowerStatic::PowerDataQueue().empty());
  Frames(3 * 60 + 1);
  ASSERT_EQ(BulletPowerStatic::PowerDataQueue().size(), 1u);
  EXPECT_EQ(BulletPowerStatic::PowerDataQueue().front(), explosive);
  // The reload takes 15 frames, a quarter of a second, before the gauge starts again. Two gauges
  // and one reload are 735 frames; by here 736 have run.
  Frames(15 + 6 * 60);  // the reload, then the next full gauge
  EXPECT_EQ(BulletPowerStatic::PowerDataQueue().size(), 2u);
}

TEST_F(PowerTest, PickupTouchedTwiceSpawnsOneCard) {
  engine::GameObject* pickup =
      engine::TemplateRef<>(library.LoadTemplate("weapon/powers/TriplePickup.json"))
          .Instantiate(&level->GetTransform());
  pickup->GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
  StartRun();
  Frames(2 * 60);
  ASSERT_EQ(manager->SpawnedBulletPowerCardList.size(), 1u);
  EXPECT_EQ(manager->SpawnedBulletPowerCardList[0]->GetBulletPowerData(), triple);
  EXPECT_FALSE(pickup->ActiveSelf());
  auto* collectable = pickup->GetComponent<BulletPowerCollectable>();
  pickup->SetActive(true);  // touched again
  // The first touch switched the pickup off, so the test switches it on again and raises the
  // trigger by hand. The card count must stay at one even though the detector fires twice.
  collectable->playerDetector->TriggerEnter.Invoke(*player);
  EXPECT_EQ(manager->SpawnedBulletPowerCardList.size(), 1u);
}

TEST_F(PowerTest, TripleShotArmsOnlyTheCreatorWhoseBulletTookIt) {
  StartRun();
  player->UpgradeInGameValues(UpgradeType::GunCount, 1.0f);  // two guns
  // This must follow the door, because it subscribes only to the creators of the guns that exist
  // now.
  CountLaunches();
  Frames(1);
  BulletPowerStatic::PowerDataQueue().push_back(triple);
  // The first shot of the two guns: one of them takes the power.
  Frames(60);
  std::vector<int> orders = FlyingOrders();
  // One plain bullet from each gun (order 1), and the two extra bullets of the triple shot.
  EXPECT_EQ(orders, (std::vector<int>{1, 1, 102, 103}));
  EXPECT_TRUE(BulletPowerStatic::PowerDataQueue().empty());
  // The hold-off is still running, so no other shot could take a power at this moment.
  EXPECT_TRUE(BulletPowerStatic::IgnorePowerShoot());
  // The power bullet carries the bonus through its flight; the extra bullets take no power.
  std::vector<Bullet*> bullets;
  world.FindObjectsOfType(bullets);
  int powered = 0;
  for (Bullet* bullet : bullets) {
    if (!bullet->IsFlying()) continue;
    // The extra bullets have orders 102 and 103 and the plain ones 1, so 100 separates the two
    // groups.
    const bool extra = bullet->GetTapeBullet()->CurrentTapeModel()->TrailPriority() > 100;
    EXPECT_EQ(bullet->IgnorePower, extra);
    if (bullet->Damage() > 1.0f) ++powered;
  }
  EXPECT_EQ(powered, 1);
}

TEST_F(PowerTest, SecondPowerWaitsHalfASecond) {
  StartRun();
  BulletPowerStatic::PowerDataQueue().push_back(explosive);
  BulletPowerStatic::PowerDataQueue().push_back(explosive);
  int poweredShots = 0;
  ReactiveMessageHelper::OnEvent<BulletPowerShapeChangedREvent>().Subscribe(
      [&poweredShots](const BulletPowerShapeChangedREvent&) { ++poweredShots; });
  player->WeaponHolders()[0]->GetBulletCreator()->Shoot(1.0f, 50);
  player->WeaponHolders()[0]->GetBulletCreator()->Shoot(1.0f, 51);
  // Both shots fall in the same instant. The first takes a power and starts the hold-off, so the
  // second flies plain and leaves its power in the queue.
  EXPECT_EQ(poweredShots, 1);
  EXPECT_EQ(BulletPowerStatic::PowerDataQueue().size(), 1u);
  // Thirty-one frames are about 0.52 seconds, just past the half-second hold-off.
  Frames(31);
  player->WeaponHolders()[0]->GetBulletCreator()->Shoot(1.0f, 52);
  EXPECT_EQ(poweredShots, 2);
}

TEST_F(PowerTest, LevelClearsTheHoldOffBeforeItsFirstTick) {
  // A hold-off of 10 seconds cannot run out within the single frame below, so only the new level
  // can have cleared it.
  BulletPowerStatic::CheckDelay(10.0f);
  ASSERT_TRUE(BulletPowerStatic::IgnorePowerShoot());
  world.CreateObject("NextLevel")->AddComponent<TolvekGame::InGame::Level>();
  Frames(1);
  EXPECT_FALSE(BulletPowerStatic::IgnorePowerShoot());
}

}  // namespace
}  // namespace TolvekGame::InGame
