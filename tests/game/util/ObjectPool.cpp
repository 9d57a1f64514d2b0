/*
 * Tests a pool that hands out components, takes them back inactive and creates new ones when it
 * runs dry. The fixture's spawner counts every creation, which is how the tests tell reuse from a
 * new instance. An instance returns itself through the action the pool gave it in Initialize.
 */
#include "game/util/ObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"

namespace TolvekCore::Essential::ObjectPooling {
namespace {

class Shot final : public engine::Component, public IPoolable<Shot> {
 public:
  void Initialize(ReturnAction returnAction) override {
    _return = std::move(returnAction);
    ++initializations;
  }
  void ReturnToPool() override { _return(this); }

  int initializations = 0;

 private:
  ReturnAction _return;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  // The spawner captures the fixture, so a pool must not outlive it; the tests keep their pools
  // local.
  ObjectPool<Shot>::Spawner Template() {
    return [this](engine::Transform* parent) {
      ++created;
      return world.CreateObject("Shot", parent)->AddComponent<Shot>();
    };
  }

  engine::World world;
  int created = 0;
};

TEST_F(ObjectPoolTest, SpawnsInactiveInstancesUpFront) {
  ObjectPool<Shot> pool(Template(), 3);
  EXPECT_EQ(created, 3);
  EXPECT_EQ(pool.PooledCount(), 3u);
  std::vector<Shot*> shots;
  // The second argument includes inactive objects, without which the pooled shots would not be
  // found.
  world.FindObjectsOfType(shots, true);
  ASSERT_EQ(shots.size(), 3u);
  for (Shot* shot : shots) EXPECT_FALSE(shot->GetGameObject().ActiveSelf());
}

TEST_F(ObjectPoolTest, EmptyPoolCreatesOnPull) {
  ObjectPool<Shot> pool(Template(), 0);
  Shot* shot = pool.Pull();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(shot->GetGameObject().ActiveSelf());
  EXPECT_EQ(shot->initializations, 1);
}

// The returned shot lies on top of the untouched one, so it comes out first and the count of
// created shots stays at 2.
TEST_F(ObjectPoolTest, PullPushPullReusesTheSameInstance) {
  int pulls = 0;
  int pushes = 0;
  ObjectPool<Shot> pool(
      Template(), [&](Shot*) { ++pulls; }, [&](Shot*) { ++pushes; }, 2);
  Shot* first = pool.Pull({1, 2, 3});
  EXPECT_EQ(first->GetTransform().Position(), engine::Vector3(1, 2, 3));
  first->ReturnToPool();
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(pool.PooledCount(), 2u);
  EXPECT_EQ(pool.Pull(), first);  // last returned, first reused
  EXPECT_EQ(pulls, 2);
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(created, 2);
}

// A shot stored twice would be handed to two users at once. The second pull must therefore create
// a new one.
TEST_F(ObjectPoolTest, DoublePushIsIgnored) {
  int pushes = 0;
  ObjectPool<Shot> pool(
      Template(), nullptr, [&](Shot*) { ++pushes; }, 0);
  Shot* shot = pool.Pull();
  shot->ReturnToPool();
  shot->ReturnToPool();
  pool.Push(shot);
  EXPECT_EQ(pool.PooledCount(), 1u);
  EXPECT_EQ(pushes, 1);
  Shot* a = pool.Pull();
  Shot* b = pool.Pull();
  EXPECT_EQ(a, shot);
  EXPECT_NE(b, shot);
}

// The doomed shot is returned last and would come out first, so the pull has to step over it to
// reach the other. With both gone from the pool, the final pull creates a third.
TEST_F(ObjectPoolTest, InstancesDestroyedWhilePooledAreSkipped) {
  ObjectPool<Shot> pool(Template(), 2);
  Shot* keep = pool.Pull();
  Shot* doomed = pool.Pull();
  keep->ReturnToPool();
  doomed->ReturnToPool();
  world.Destroy(&doomed->GetGameObject());
  EXPECT_EQ(pool.Pull(), keep);  // destruction asked this frame already counts
  world.RunFrame(0.1f);
  keep->ReturnToPool();
  EXPECT_EQ(pool.Pull(), keep);
  EXPECT_NE(pool.Pull(), nullptr);
  EXPECT_EQ(created, 3);
}

// A pool without a parent of its own uses the object carrying PoolParent.
TEST_F(ObjectPoolTest, InstancesGoUnderTheParentOrThePoolParent) {
  engine::GameObject* holder = world.CreateObject("Holder");
  holder->AddComponent<PoolParent>();
  engine::GameObject* own = world.CreateObject("Own");
  ObjectPool<Shot> defaulted(Template(), 1);
  ObjectPool<Shot> parented(Template(), 1, own);
  EXPECT_EQ(defaulted.PullSceneObject()->GetTransform().Parent(), &holder->GetTransform());
  EXPECT_EQ(parented.PullSceneObject()->GetTransform().Parent(), &own->GetTransform());
}

}  // namespace
}  // namespace TolvekCore::Essential::ObjectPooling
