// Burst towers and sphere groups from the shipped templates, driven frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/core/messages/BrustMessages.h"
#include "game/levelend/BrustBreakableTower.h"
#include "game/levelend/BrustGateBase.h"
#include "game/levelend/BrustPartController.h"
#include "game/progression/ExpBar.h"
#include "game/weapon/Bullet.h"
#include "game/wiring/GameTypes.h"

namespace {

using namespace TolvekGame::InGame;
using TolvekGame::InGame::ExperienceSystem::ExpBar;

class Burst : public ::testing::Test {
 protected:
  void SetUp() override {
    TolvekGame::RegisterGameTypes();
    TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
    ReactiveSystem::ReactiveMessageHelper::EndLevelSubscriptions();
    engine::TweenSystem::GetOrAdd(world);
    engine::PhysicsWorld::GetOrAdd(world);
  }
  // A test's subscriptions count into its own locals: none may outlive it.
  void TearDown() override { ReactiveSystem::ReactiveMessageHelper::ClearSubs(); }

  template <typename T>
  T* Load(const std::string& name) {
    return LoadAsset<T>("templates/levelend/" + name);
  }
  // A template of the assets folder by its path there.
  template <typename T>
  T* LoadAsset(const std::string& path) {
    std::shared_ptr<const engine::Template> blueprint = library.LoadTemplate(path);
    engine::GameObject* root = blueprint ? engine::Instantiate(*blueprint, world) : nullptr;
    return root ? root->GetComponent<T>() : nullptr;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(1.0f / 60.0f);
  }

  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
};

TEST_F(Burst, AHitThrowsItsShareOfPiecesWhichSettleIntoTheBar) {
  ExpBar* bar = nullptr;
  {
    engine::World::ConstructionScope scope(world);
    bar = world.CreateObject("ExpBar")->AddComponent<ExpBar>();
  }
  BrustBreakableTower* tower = Load<BrustBreakableTower>("BurstTower.json");
  ASSERT_NE(tower, nullptr);
  ASSERT_EQ(tower->orderedBreakablePartList.size(), 21u);
  const float share = 100.0f / 21.0f;
  EXPECT_FLOAT_EQ(tower->orderedBreakablePartList[0]->ExperienceValue(), share);
  int settled = 0;
  [[maybe_unused]] auto subscription =
      ReactiveSystem::ReactiveMessageHelper::OnEvent<BrustBreakablePartWaitFinishedREvent>()
          .Subscribe([&](const BrustBreakablePartWaitFinishedREvent&) { ++settled; });
  tower->DecreaseHealth(5);  // round(0.05 * 20 + 1) = 2
  EXPECT_EQ(tower->BrokenCount(), 2);
  EXPECT_EQ(tower->CurrentHealth(), 95);
  EXPECT_EQ(tower->valueTextField->text, "95");
  Frames(89);
  EXPECT_EQ(settled, 0);
  EXPECT_FLOAT_EQ(bar->InLevelExp(), 0.0f);
  Frames(2);
  EXPECT_EQ(settled, 2) << "the thrown pieces settle 1.5 s later";
  EXPECT_FLOAT_EQ(bar->InLevelExp(), 2.0f * share);
}

// The ripple after a hit scales the lines of the hit group (as many lines as the tower has
// segments) one after another, each through its "Scale" state and back.
TEST_F(Burst, AHitRipplesUpTheLinesOfItsGroup) {
  BrustBreakableTower* tower = Load<BrustBreakableTower>("BurstTower.json");
  ASSERT_NE(tower, nullptr);
  const auto& lines = tower->lineBreakableList;
  ASSERT_EQ(lines.size(), 21u);
  auto line = [&](size_t i) -> engine::Animator& { return *lines[i]->scaleAnimator; };
  Frames(1);                  // the animators enter their default state
  tower->DecreaseHealth(10);  // round(0.1 * 20 + 1) = 3: line 3 is the lowest standing
  tower->BulletHitBoing();    // lines 3, 4 and 5 at 0.07, 0.13 and 0.18 s
  Frames(6);                  // 0.1 s
  EXPECT_TRUE(line(3).IsInState("Scale"));
  EXPECT_GT(lines[3]->GetTransform().LocalScale().x, 1.0f);
  EXPECT_TRUE(line(4).IsInState("Idle"));
  Frames(30);  // 0.6 s: the last line has scaled and settled back
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(lines[i]->ScaleCount(), i >= 3 && i < 6 ? 1 : 0);
    EXPECT_TRUE(line(i).IsInState("Idle"));
    EXPECT_FLOAT_EQ(lines[i]->GetTransform().LocalScale().x, 1.0f);
  }
}

// A line count that is no multiple of the segment count leaves the top group short: the ripple
// stops at the last line.
TEST_F(Burst, TheRippleOfTheTopGroupStopsAtTheLastLine) {
  BrustBreakableTower* tower = Load<BrustBreakableTower>("BurstTower.json");
  ASSERT_NE(tower, nullptr);
  tower->lineBreakableList.pop_back();  // 20 lines: the top group is lines 18 and 19
  Frames(1);
  tower->BreakPart(19);
  tower->BulletHitBoing();
  Frames(30);
  EXPECT_EQ(tower->lineBreakableList[19]->ScaleCount(), 1);
  EXPECT_EQ(tower->lineBreakableList[18]->ScaleCount(), 0);
}

TEST_F(Burst, AFullHitThrowsEverythingAndTheTowerIsGoneAfterItsSegmentsClose) {
  BrustBreakableTower* tower = Load<BrustBreakableTower>("BurstTower.json");
  ASSERT_NE(tower, nullptr);
  engine::Handle<engine::GameObject> root = &tower->GetGameObject();
  tower->DecreaseHealth(100);
  EXPECT_EQ(tower->BrokenCount(), 21);
  EXPECT_TRUE(tower->IsKilled());
  tower->Kill();  // a second kill changes nothing
  Frames(45);     // 0.75 s: the segments, closing at 0.1, 0.19 and 0.27 s, have shrunk away
  for (const auto& segment : tower->brustTriangleList) {
    EXPECT_TRUE(segment->triangleAnimator->IsInState("Close"));
    EXPECT_LT(segment->GetTransform().LocalScale().y, 0.05f);
  }
  Frames(174);  // 3.65 s
  EXPECT_TRUE(root.Get() != nullptr);
  Frames(4);  // 3.716 s: three segments closed by 0.19 + 0.5 s, then 3 s
  EXPECT_TRUE(root.Get() == nullptr);
}

TEST_F(Burst, FourSpheresFlyAsTheLostShareReachesEachQuarter) {
  BrustPartController* group = Load<BrustPartController>("SphereGroup.json");
  ASSERT_NE(group, nullptr);
  const int lostAt[] = {3, 5, 8, 10};
  int lost = 0;
  for (int sphere = 0; sphere < 4; ++sphere) {
    while (lost + 1 < lostAt[sphere]) {
      group->DecreaseHealth(1);
      ++lost;
      EXPECT_EQ(group->TriggeredSphereCount(), sphere) << "after " << lost << " lost";
    }
    group->DecreaseHealth(1);
    ++lost;
    EXPECT_EQ(group->TriggeredSphereCount(), sphere + 1) << "after " << lost << " lost";
  }
  EXPECT_TRUE(group->IsDead());
}

TEST_F(Burst, AGatePullsEachBulletThatEntersToItsEntranceWhileItFliesOn) {
  BrustGateBase* gate = Load<BrustGateBase>("BurstGate.json");
  ASSERT_NE(gate, nullptr);
  gate->GetTransform().SetPosition({1.5f, 0.0f, 20.0f});
  const float entrance = gate->gateEnterence->GetTransform().Position().x;
  EXPECT_FLOAT_EQ(entrance, 1.5f);
  auto launch = [&](float x) {
    Bullet* bullet = LoadAsset<Bullet>("weapon/Bullet.json");
    bullet->GetTransform().SetPosition({x, 1.0f, 20.0f});
    bullet->Construct(3.0f, 0.0f, 15.0f, true, x, 0, 20.0f, false, 0);
    return bullet;
  };
  Bullet* pulled = launch(-1.0f);
  Bullet* relaunched = launch(-0.5f);
  Frames(1);  // both enter the gate's trigger in the first physics step
  ASSERT_TRUE(pulled->IsFlying()) << "a gate lets bullets through";
  Frames(5);  // 0.1 s: half way there
  const float halfway = pulled->GetTransform().Position().x;
  EXPECT_GT(halfway, -1.0f);
  EXPECT_LT(halfway, entrance);
  relaunched->GetTransform().SetPosition({-3.0f, 1.0f, 5.0f});
  relaunched->Construct(3.0f, 0.0f, 15.0f, true, -3.0f, 0, 20.0f, false, 0);
  Frames(7);  // 0.22 s
  EXPECT_NEAR(pulled->GetTransform().Position().x, entrance, 1e-4f);
  EXPECT_FLOAT_EQ(pulled->GetTransform().Position().y, 1.0f);
  EXPECT_FLOAT_EQ(pulled->GetTransform().Position().z, 20.0f);
  EXPECT_FLOAT_EQ(relaunched->GetTransform().Position().x, -3.0f)
      << "a bullet launched again is no longer the gate's";
}

TEST(BurstGrowth, ReplayedRandomLevelsGrowTowersByTheLoopUpToTheCap) {
  struct Case {
    int loop;
    int expected;
  };
  for (const Case c : {Case{0, 100}, Case{3, 130}, Case{9, 190}, Case{10, 200}, Case{30, 200}}) {
    EXPECT_EQ(BrustBreakableTower::Grown(100, 0.1f, 1.0f, c.loop), c.expected) << "loop " << c.loop;
  }
}

}  // namespace
