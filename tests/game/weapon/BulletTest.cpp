#include "game/weapon/Bullet.h"

#include <cmath>

#include "game/weapon/BulletExplosion.h"
#include "game/weapon/BulletPowerShapeChanger.h"
#include "tests/game/weapon/WeaponFixture.h"

namespace weapontest {
namespace {

using TolvekGame::InGame::BulletExplosion;
using TolvekGame::InGame::BulletPowerData;

TEST_F(WeaponFixture, RangeGrowsWithTheDamageUpToTwentyPlusTheRangeValue) {
  const struct {
    float damage;
    float expected;
  } cases[] = {{1.0f, 8.0f}, {10.0f, 8.0f + 9.0f / 19.0f * 9.0f}, {20.0f, 17.0f}, {30.0f, 17.0f}};
  for (const auto& c : cases) {
    Bullet* bullet = Launch({0, 1, 0}, c.damage, 5.0f, 22.5f);
    EXPECT_NEAR(bullet->Range(), c.expected, 1e-4f) << c.damage;
    bullet->ReturnToPool();
  }
}

TEST_F(WeaponFixture, LevelTenRollFliesItsRangeShowingItsDamageAndReturnsOnce) {
  unit->CurrentSpeed = 10.0f;  // 32.5 units a second with the bullet's 22.5
  Bullet* bullet = Launch({0, 1, 0}, 10.0f, 5.0f, 22.5f);
  Frames(1);
  EXPECT_NEAR(bullet->GetTransform().Position().z, 32.5f / 60.0f, 1e-4f);
  TapeBullet* roll = bullet->GetTapeBullet();
  EXPECT_EQ(roll->CurrentLevel, 10);
  // Half-way (6.13 units): damage 5, the roll shows 5.
  int frames = 0;
  while (bullet->GetTransform().Position().z < 12.263f / 2.0f && frames < 100) {
    Frames(1);
    ++frames;
  }
  Frames(1);  // the frame that reads the half-way position
  EXPECT_NEAR(bullet->Damage(), 5.0f, 0.5f);
  EXPECT_EQ(roll->CurrentLevel, static_cast<int>(std::ceil(bullet->Damage())));
  Frames(60);
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(bullet->IsFlying());
  EXPECT_NEAR(bullet->GetTransform().Position().z, 12.263f, 32.5f / 60.0f + 1e-3f);
}

TEST_F(WeaponFixture, WallsTurnBulletsBackTowardTheRoad) {
  const struct {
    float x;
    float yaw;
    int bounces;
    bool pooled;
    float yawAfter;
  } cases[] = {
      {4.2f, 20.0f, 0, true, 0.0f},      // into the right wall, no bounce left
      {4.2f, 20.0f, 1, false, -20.0f},   // bounced back to the left
      {4.0f, 0.0f, 1, false, -20.0f},    // straight along the right wall
      {-4.2f, -20.0f, 0, true, 0.0f},    // into the left wall, no bounce left
      {-4.2f, -20.0f, 1, false, 20.0f},  // bounced back to the right
      {-4.0f, 0.0f, 1, false, 20.0f},    // straight along the left wall: turned inward
  };
  for (const auto& c : cases) {
    const int before = returns;
    Bullet* bullet = Launch({c.x, 1, 0}, 20.0f, 5.0f, 22.5f, c.bounces, 20.0f, true, c.yaw);
    Frames(1);
    EXPECT_EQ(returns - before, c.pooled ? 1 : 0) << c.x << " yaw " << c.yaw;
    if (c.pooled) continue;
    EXPECT_NEAR(bullet->CurrentBounceAngle(), c.yawAfter, 1e-3f) << c.x << " yaw " << c.yaw;
    EXPECT_EQ(bullet->BounceCountLeft(), 0);
    // It keeps its bounce-less flight back over the road.
    Frames(10);
    EXPECT_LT(std::fabs(bullet->GetTransform().Position().x), 4.0f);
    bullet->ReturnToPool();
  }
}

TEST_F(WeaponFixture, DroppedBulletFliesStraightOnItsNextShot) {
  Bullet* bullet = Launch({0, 1, 0}, 10.0f, 5.0f, 22.5f);
  bullet->GetTransform().SetRotation(engine::Quaternion::Euler(30.0f, 40.0f, 10.0f));
  bullet->Trigger(true, false, false);  // a detector that drops its bullets
  EXPECT_EQ(returns, 0);
  Frames(70);  // past its down time of 1 s
  ASSERT_EQ(returns, 1);
  Bullet* again = Launch({0, 1, 0}, 10.0f, 5.0f, 22.5f);
  ASSERT_EQ(again, bullet);
  Frames(10);
  const engine::Vector3 p = again->GetTransform().Position();
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
  EXPECT_GT(p.z, 3.0f);
}

TEST_F(WeaponFixture, PowerBonusLastsThroughTheFlight) {
  Bullet* bullet = Launch({0, 1, 0}, 10.0f, 5.0f, 22.5f);
  bullet->IncreaseDamage(3.0f);
  Frames(2);  // the second frame's decay reads the first frame's step of 0.375
  EXPECT_NEAR(bullet->Damage(), 13.0f * (1.0f - 0.375f / bullet->Range()), 1e-3f);
}

}  // namespace
}  // namespace weapontest
