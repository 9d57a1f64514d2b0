#include "game/weapon/BulletDetector.h"

#include "game/weapon/BulletExplosion.h"
#include "tests/game/weapon/WeaponFixture.h"

namespace weapontest {
namespace {

using TolvekGame::InGame::BulletExplosion;

class BulletDetectorTest : public WeaponFixture {
 protected:
  // A trigger box across the road at z.
  BulletDetector* MakeDetector(float z, float width = 8.0f) {
    engine::GameObject* object = world.CreateObject("Detector");
    object->GetTransform().SetPosition({0, 1, z});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {width, 2.0f, 0.5f};
    auto* detector = object->AddComponent<BulletDetector>();
    detector->TriggerEnter.Add([this](Bullet& bullet) {
      ++hits;
      lastDamage = bullet.Damage();
    });
    return detector;
  }

  // An explosion sphere for `bullet` at `position`, as a power's hit leaves it.
  void Explode(Bullet& bullet, engine::Vector3 position, float radius) {
    engine::GameObject* object = world.CreateObject("Explosion");
    object->GetTransform().SetPosition(position);
    auto* body = object->AddComponent<engine::RigidBody>();
    body->isKinematic = true;
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    auto* explosion = object->AddComponent<BulletExplosion>();
    explosion->sphereCol = sphere;
    explosion->SetTargetBullet(bullet);
    world.Destroy(object, 0.1f);
  }

  int hits = 0;
  float lastDamage = 0.0f;
};

TEST_F(BulletDetectorTest, DoorCountsEachBulletOnceAndStopsIt) {
  MakeDetector(3.0f);
  Bullet* bullet = Launch({0, 1, 0}, 20.0f, 5.0f, 22.5f);
  Frames(30);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(bullet->IsFlying());
  EXPECT_LT(bullet->GetTransform().Position().z, 3.5f);
}

TEST_F(BulletDetectorTest, PassThroughDetectorLetsTheBulletFlyOn) {
  MakeDetector(3.0f)->ignoreDestroy = true;
  Bullet* bullet = Launch({0, 1, 0}, 20.0f, 5.0f, 22.5f);
  Frames(20);
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(bullet->IsFlying());
  EXPECT_GT(bullet->GetTransform().Position().z, 5.0f);
}

TEST_F(BulletDetectorTest, StackTakesTheRollAndPoolsTheBulletWithoutItsEnterList) {
  BulletDetector* stack = MakeDetector(3.0f);
  stack->triggerStack = true;
  int taken = 0;
  stack->StackHit.Add([&taken](Bullet&) { ++taken; });
  Bullet* bullet = Launch({0, 1, 0}, 20.0f, 5.0f, 22.5f);
  Frames(20);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(returns, 1);
  // An explosion of the pooled bullet beside the stack returns nothing again.
  Explode(*bullet, {0, 1, 3}, 2.0f);
  Frames(10);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(returns, 1);
}

TEST_F(BulletDetectorTest, ExplosionCountsOnEveryDetectorForItsFlightOnly) {
  MakeDetector(3.0f);
  MakeDetector(4.0f);
  Bullet* bullet = Launch({0, 1, 0}, 20.0f, 5.0f, 22.5f);
  Frames(12);  // stopped by the first door
  ASSERT_EQ(hits, 1);
  const float damage = bullet->Damage();
  Explode(*bullet, bullet->GetTransform().Position(), 2.0f);
  Frames(3);
  EXPECT_EQ(hits, 3);  // both doors, the one it exploded on again
  EXPECT_EQ(lastDamage, damage);
  EXPECT_EQ(returns, 1);
  // Launched again before its explosion met anything, the bullet is no longer the explosion's.
  Explode(*bullet, {0, 1, 3.5f}, 2.0f);
  Bullet* again = Launch({0, 1, 20}, 20.0f, 5.0f, 22.5f);
  ASSERT_EQ(again, bullet);
  Frames(3);
  EXPECT_EQ(hits, 3);
  EXPECT_TRUE(again->IsFlying());
}

}  // namespace
}  // namespace weapontest
