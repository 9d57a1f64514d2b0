// The composable obstacles from the shipped templates on a test road, with an unarmed runner:
// the order of the hit and kill callbacks, the debris of a crate and of a barrier, the runner
// knocked back by a standing obstacle and passing a broken one, and the modules that re-parent,
// stop motion, animate and show the experience word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "game/flow/Level.h"
#include "game/motion/Mover.h"
#include "game/track/ObstacleBase.h"
#include "game/track/ObstacleModules.h"
#include "game/util/CoinSpawner.h"
#include "game/util/FloatingNumber.h"
#include "tests/game/track/TrackScene.h"

namespace ObstacleSystem {
namespace {

// Hits are raised by invoking the detectors' trigger events directly, so most tests need no flying
// bullet and no contact. An obstacle can then stand far ahead at 30 while its callbacks are
// checked. The crate at 6 is the exception: the runner really reaches it.
class ObstacleSystemTest : public track_testing::TrackScene {
 protected:
  void SetUp() override { StartRoad("ObstacleRun.json", false); }

  // Records the obstacle's callbacks in order: "bullet", "player", "kill".
  void Record(ObstacleBase& obstacle) {
    obstacle.OnBulletHit.Add([this](TolvekGame::InGame::Bullet&) { calls.push_back("bullet"); });
    obstacle.OnPlayerHit.Add(
        [this](TolvekGame::Player::PlayerManager&) { calls.push_back("player"); });
    obstacle.OnKill.Add([this] { calls.push_back("kill"); });
  }

  // A bullet reaching the obstacle through its bullet detector (nothing, once it is dead).
  void Shoot(ObstacleBase& obstacle, int count = 1) {
    // One bullet serves all the hits, since each invocation counts as a separate hit.
    Bullet* bullet = MakeBullet();
    for (int i = 0; i < count; ++i) obstacle.bulletDetector->TriggerEnter.Invoke(*bullet);
  }
  void RunInto(ObstacleBase& obstacle) { obstacle.playerDetector->TriggerEnter.Invoke(*player); }

  // True only when both detectors are active, so a false result by itself does not tell which one
  // is hidden.
  static bool DetectorsShown(const ObstacleBase& obstacle) {
    return obstacle.bulletDetector->GetGameObject().ActiveSelf() &&
           obstacle.playerDetector->GetGameObject().ActiveSelf();
  }
  engine::Transform* LevelTransform() { return &level->GetTransform(); }

  std::vector<std::string> calls;
};

TEST_F(ObstacleSystemTest, TheKillingHitRaisesTheKillThenItsOwnHitAndLaterHitsAreIgnored) {
  auto* crate = Place<ObstacleBase>("CrateObstacle", 30.0f);
  Record(*crate);
  Shoot(*crate, 2);
  EXPECT_TRUE(DetectorsShown(*crate));
  Shoot(*crate, 2);
  // The crate takes three hits. The third raises the kill from inside its own handling, so "kill"
  // is recorded before that hit's "bullet". The fourth finds no subscriber and adds nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"bullet", "bullet", "kill", "bullet"}));
  EXPECT_TRUE(crate->IsDead());
  EXPECT_FALSE(DetectorsShown(*crate)) << "a dead obstacle hides its detectors";
  EXPECT_EQ(crate->bulletDetector->TriggerEnter.Count(), 0u);
  EXPECT_EQ(crate->playerDetector->TriggerEnter.Count(), 0u);
  RunInto(*crate);
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ObstacleSystemTest, EachHitThrowsOnePlankAndTheLastHidesTheCrate) {
  // With this off, bullets do not kill the crate. It can then take a fourth hit, which shows that
  // the thrower copes with having no planks left.
  auto* crate = Place<ObstacleBase>("CrateObstacle", 30.0f,
                                    [](ObstacleBase& o) { o.canBulletHitToClose = false; });
  auto* thrower = crate->GetGameObject().GetComponent<ObstacleObjectThrower>();
  ASSERT_EQ(thrower->itemList.size(), 3u);
  // Handles, not raw pointers: the planks are destroyed at the end of the test, and the handles
  // must then read null.
  std::vector<engine::Handle<engine::RigidBody>> planks = thrower->itemList;
  const std::vector<engine::Vector3> startedAt = {planks[0]->GetTransform().Position(),
                                                  planks[1]->GetTransform().Position(),
                                                  planks[2]->GetTransform().Position()};
  engine::GameObject* body = thrower->closeAllThrowObjList[0].Get();

  for (size_t hit = 0; hit < planks.size(); ++hit) {
    SCOPED_TRACE("hit " + std::to_string(hit + 1));
    Shoot(*crate);
    EXPECT_EQ(thrower->HitCount(), static_cast<int>(hit + 1));
    for (size_t i = 0; i < planks.size(); ++i) {
      // A thrown plank is handed to physics while the rest stay fixed. After the first hit plank 0
      // is free and planks 1 and 2 are still kinematic.
      EXPECT_EQ(planks[i]->isKinematic, i > hit) << "plank " << i;
    }
    // The plank moves under the level, so it no longer follows the crate or shares its fate.
    EXPECT_EQ(planks[hit]->GetTransform().Parent(), LevelTransform()) << "the level keeps it";
    // The body stays visible for the first two hits and disappears with the last plank.
    EXPECT_EQ(body->ActiveSelf(), hit + 1 < planks.size());
  }
  Shoot(*crate);  // nothing left to throw
  EXPECT_EQ(thrower->HitCount(), 3);

  Frames(30);
  for (size_t i = 0; i < planks.size(); ++i) {
    EXPECT_GT(engine::Vector3::Distance(planks[i]->GetTransform().Position(), startedAt[i]), 0.5f)
        << "plank " << i << " flew off";
  }
  // With the 30 frames above this makes 96, or 1.6 s at 60 frames a second. The last plank has
  // finished shrinking but still exists.
  Frames(66);  // 1.6 s after the last throw
  EXPECT_NEAR(planks[2]->GetTransform().LocalScale().x, ObstacleObjectThrower::kShrunkScale, 1e-3f);
  // Frame 121 is just past the 2 s mark, when the planks are gone.
  Frames(25);  // 2 s
  for (const auto& plank : planks) EXPECT_EQ(plank.Get(), nullptr);
}

TEST_F(ObstacleSystemTest, TheRunnerIsKnockedBackByAStandingCrateOnceAndBreaksIt) {
  auto* crate = Place<ObstacleBase>("CrateObstacle", 6.0f);
  Record(*crate);
  engine::GameObject* body = &crate->GetTransform().Find("Body")->GetGameObject();
  // A negative speed is the knock-back: the runner is moving backwards.
  ASSERT_GT(RunUntil([&] { return player->CurrentSpeed() < 0.0f; }), 0) << "no knock-back";
  // The crate dies before its player callback is raised, so a listener to OnPlayerHit already sees
  // a dead obstacle.
  EXPECT_EQ(calls, (std::vector<std::string>{"kill", "player"}));
  EXPECT_FALSE(DetectorsShown(*crate));
  Frames(15);
  EXPECT_EQ(body->GetTransform().LocalScale(), engine::Vector3::Zero()) << "it breaks apart";
  // The runner comes back and runs on through where the crate stood.
  ASSERT_GT(RunUntil([&] { return PlayerRoot().Position().z > 9.0f; }, 300), 0);
  // The count is unchanged after the runner has gone past z = 9, so the broken crate did not hit a
  // second time.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_GT(player->CurrentSpeed(), 0.0f);
}

TEST_F(ObstacleSystemTest, AnObstacleThePlayerCannotCloseHitsAndShowsTheExpWordEveryTime) {
  ASSERT_NE(
      engine::Instantiate(*library.LoadTemplateOrThrow("templates/ui/CoinSpawner.json"), world),
      nullptr);
  // The words now floating over the road.
  auto words = [this] {
    std::vector<TolvekCore::Essential::FloatingNumber*> shown;
    world.FindObjectsOfType(shown);
    int count = 0;
    // Matches on the text, so other floating numbers in the world are left out of the count.
    for (auto* word : shown) count += word->ShownText() == "-1 Exp" ? 1 : 0;
    return count;
  };
  auto* sweeper = Place<ObstacleBase>("SweeperObstacle", 30.0f);
  Record(*sweeper);
  auto* particles = sweeper->GetGameObject().GetComponent<ObstacleParticlePlayer>();
  Frame();
  for (int entry : {1, 2}) {
    SCOPED_TRACE(entry);
    // Counted afresh for each entry, because a word from the first hit may or may not still be
    // floating at the second.
    const int before = words();
    RunInto(*sweeper);
    Frame();
    EXPECT_LT(player->CurrentSpeed(), 0.0f) << "knocked back again";
    EXPECT_EQ(words(), before + 1);
    // Waits until the runner moves forward again. Otherwise the negative speed left by the first
    // hit would pass the check for the second.
    RunUntil([&] { return player->CurrentSpeed() > 0.0f; }, 180);
  }
  // The effect is moved under the player's gyro so that it travels with the runner instead of
  // staying at the sweeper.
  EXPECT_EQ(particles->playerHitParticleList[0]->GetTransform().Parent(),
            &player->Gyro()->GetTransform());
  EXPECT_FALSE(sweeper->IsDead());

  Bullet* bullet = MakeBullet();
  // A position away from the sweeper's centre line, so the match below shows that the effect was
  // moved to the bullet.
  bullet->GetTransform().SetPosition({0.5f, 0.6f, 29.7f});
  sweeper->bulletDetector->TriggerEnter.Invoke(*bullet);
  EXPECT_EQ(particles->bulletHitParticleList[0]->GetTransform().Position(),
            bullet->GetTransform().Position());
  auto* animation = sweeper->GetGameObject().GetComponent<ObstacleAnimationController>();
  EXPECT_TRUE(animation->animator->IsInState("Hit"));
  EXPECT_EQ(calls, (std::vector<std::string>{"player", "player", "bullet"}));
}

TEST_F(ObstacleSystemTest, AModuleWithoutAnAuthoredBaseServesTheObstacleItSitsOn) {
  // Clearing the reference makes the module look for an obstacle on its own object. The knock-back
  // then proves that it also subscribed to the one it found, not just stored it.
  auto* impact = Place<ObstacleImpactModule>("CrateObstacle", 30.0f,
                                             [](ObstacleImpactModule& m) { m.obstacleBase = {}; });
  ObstacleBase* crate = impact->GetGameObject().GetComponent<ObstacleBase>();
  EXPECT_EQ(impact->obstacleBase.Get(), crate);
  RunInto(*crate);
  Frame();
  EXPECT_LT(player->CurrentSpeed(), 0.0f);
}

TEST_F(ObstacleSystemTest, ABrokenBarrierThrowsEveryBlockStopsItsRailAndLeavesItsFlag) {
  engine::GameObject* object = PlaceObject("BarrierObstacle", 30.0f);
  auto* barrier = object->GetComponent<ObstacleBase>();
  auto* mover = object->GetComponent<TolvekCore::CoreMechanics::Mover>();
  auto* thrower = object->GetComponent<ObstacleObjectThrower>();
  engine::Transform& flag = *object->GetTransform().Find("Flag");
  engine::Transform& rail = *object->GetTransform().Find("Rail");
  // Time for the rail to leave x = 0, so that the later check of a standing rail means something.
  Frames(30);
  EXPECT_EQ(flag.Parent(), &rail) << "the flag rides on the rail";
  EXPECT_NE(rail.Position().x, 0.0f) << "the rail slides";
  // The barrier takes five hits. Unlike the crate, it releases no block on the first four and all
  // of them on the fifth.
  Shoot(*barrier, 4);
  for (const auto& block : thrower->itemList) EXPECT_TRUE(block->isKinematic);
  Shoot(*barrier);
  EXPECT_TRUE(barrier->IsDead());
  EXPECT_TRUE(mover->HasStopped());
  // The flag goes back from the rail to the barrier's root, so it no longer depends on the rail.
  EXPECT_EQ(flag.Parent(), &object->GetTransform());
  for (const auto& block : thrower->itemList) {
    EXPECT_FALSE(block->isKinematic);
    EXPECT_EQ(block->GetTransform().Parent(), LevelTransform());
  }
  // Taken after the kill and compared exactly: a stopped mover must not shift the rail at all over
  // the next ten frames.
  const float railX = rail.Position().x;
  Frames(10);
  EXPECT_EQ(rail.Position().x, railX);
}

}  // namespace
}  // namespace ObstacleSystem
