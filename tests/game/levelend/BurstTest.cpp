// Burst towers and sphere groups from the shipped templates, driven frame by frame.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/core/messages/BrustMessages.h"
#include "game/levelend/BrustBreakableTower.h"
#include "game/levelend/BrustPartController.h"
#include "game/wiring/GameTypes.h"

namespace {

using namespace TolvekGame::InGame;

class Burst : public ::testing::Test {
 protected:
  void SetUp() override {
    TolvekGame::RegisterGameTypes();
    TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
    ReactiveSystem::ReactiveMessageHelper::EndLevelSubscriptions();
    engine::TweenSystem::GetOrAdd(world);
    engine::PhysicsWorld::GetOrAdd(world);
  }

  template <typename T>
  T* Load(const std::string& name) {
    const std::string path = std::string(SWERVESHOT_ASSETS_DIR) + "/templates/levelend/" + name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    engine::GameObject* root = engine::Instantiate(*library.ParseTemplate(path, text.str()), world);
    return root ? root->GetComponent<T>() : nullptr;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(1.0f / 60.0f);
  }

  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
};

TEST_F(Burst, AHitThrowsItsShareOfPiecesWhichSettleForTheBar) {
  BrustBreakableTower* tower = Load<BrustBreakableTower>("BurstTower.json");
  ASSERT_NE(tower, nullptr);
  ASSERT_EQ(tower->orderedBreakablePartList.size(), 21u);
  EXPECT_FLOAT_EQ(tower->orderedBreakablePartList[0]->ExperienceValue(), 100.0f / 21.0f);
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
  Frames(2);
  EXPECT_EQ(settled, 2) << "the thrown pieces settle 1.5 s later";
}

TEST_F(Burst, AFullHitThrowsEverythingAndTheTowerIsGoneAfterItsSegmentsClose) {
  BrustBreakableTower* tower = Load<BrustBreakableTower>("BurstTower.json");
  ASSERT_NE(tower, nullptr);
  engine::Handle<engine::GameObject> root = &tower->GetGameObject();
  tower->DecreaseHealth(100);
  EXPECT_EQ(tower->BrokenCount(), 21);
  EXPECT_TRUE(tower->IsKilled());
  tower->Kill();  // a second kill changes nothing
  Frames(219);    // 3.65 s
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
