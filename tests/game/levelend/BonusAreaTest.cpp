// The bonus area built from the shipped templates at the end of a test road: its layout, the
// columns' arithmetic and the start of the bonus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/publisher/KitStorage.h"
#include "engine/publisher/PublisherKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/analytics/PublisherExtension.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/core/messages/BonusMessages.h"
#include "game/input/PlayerManager.h"
#include "game/levelend/LevelEndManager.h"
#include "game/wiring/GameTypes.h"
#include "tests/game/levelend/BonusRunLevel.h"

namespace {

using TolvekCore::Utility::GameState;
using namespace TolvekGame::LevelEnd;

// Builds the bonus area at the end of a test road and checks its layout, its column damage and its
// start. Load fixes the remote configuration first, then creates the state handler and the level,
// and runs one frame in which the level end builds its area; after that manager and type point
// into the level. The type is null when the configuration switches the bonus off, so tests that
// use the area assert it first. The publisher kit and the message subscriptions are shared by the
// whole process, so Load and TearDown both reset them.
class BonusArea : public ::testing::Test {
 protected:
  static constexpr float kStart = levelend_testing::kLevelEndZ;

  // The test level under the given cached remote configuration (none: the defaults).
  void Load(const char* remote = nullptr) {
    // The kit outlives a single test, so values from the last one are dropped even when this test
    // brings no configuration of its own.
    engine::publisher::PublisherKit::Shared().Reset();
    TolvekCore::PublisherExtension::ClearForNewSession();
    if (remote) {
      // Written before Start, so the kit finds the values as its cached configuration when it
      // starts.
      storage.WriteFile(engine::publisher::PublisherKit::kRemoteConfigFile, remote);
      engine::publisher::PublisherKit::Shared().Start(storage);
    }
    TolvekGame::RegisterGameTypes();
    // Both registries are emptied before any object of the new level exists; done later, this
    // would also wipe what the new objects had registered.
    TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
    ReactiveSystem::ReactiveMessageHelper::EndLevelSubscriptions();
    {
      engine::World::ConstructionScope scope(world);
      state = world.CreateObject("GameStateHandler")
                  ->AddComponent<TolvekCore::Utility::GameStateHandler>();
    }
    state->ChangeGameState(GameState::Init);
    level = engine::Instantiate(*levelend_testing::BonusRunLevel(library), world);
    ASSERT_NE(level, nullptr);
    world.RunFrame(1.0f / 60.0f);  // the level end builds its area before its first tick
    manager =
        level->GetTransform().Find("LevelEnd")->GetGameObject().GetComponent<LevelEndManager>();
    ASSERT_NE(manager, nullptr);
    // May be null, and deliberately not asserted here, because one test expects exactly that.
    type = manager->Type();
  }
  void TearDown() override {
    // A test's subscriptions count into its own locals: none may outlive it.
    ReactiveSystem::ReactiveMessageHelper::ClearSubs();
    engine::publisher::PublisherKit::Shared().Reset();
    TolvekCore::PublisherExtension::ClearForNewSession();
  }

  // The columns of wall i in their order across the road.
  std::vector<LevelEndBreakableColumn*> Columns(size_t wall) {
    std::vector<LevelEndBreakableColumn*> columns;
    for (const auto& cube : type->BonusWallList[wall]->Cubes()) {
      // A cube of another kind becomes a null entry and is not skipped, so the size of the result
      // is still the wall's cube count. The list is a snapshot: call again after a wall has
      // changed.
      columns.push_back(dynamic_cast<LevelEndBreakableColumn*>(cube.Get()));
    }
    return columns;
  }
  // Picks the first column with the full hardness, since the weak one would upset the damage sums.
  // Gives null if the wall has none.
  LevelEndBreakableColumn* NormalColumn(size_t wall) {
    for (LevelEndBreakableColumn* column : Columns(wall)) {
      if (column->GetGameObject().Name() == "Column") return column;
    }
    return nullptr;
  }

  engine::publisher::MemoryKitStorage storage;
  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  TolvekCore::Utility::GameStateHandler* state = nullptr;
  engine::GameObject* level = nullptr;
  LevelEndManager* manager = nullptr;
  LevelEndTypeBase* type = nullptr;
};

TEST_F(BonusArea, WallsColumnsAndFinishStandWhereTheLayoutPutsThem) {
  Load();
  ASSERT_NE(type, nullptr);
  ASSERT_EQ(type->BonusWallList.size(), 25u);
  const int hardness[] = {3, 5, 8, 12, 16, 20, 25, 30, 36, 42, 50, 60};
  for (size_t i = 0; i < type->BonusWallList.size(); ++i) {
    SCOPED_TRACE("wall " + std::to_string(i));
    LevelEndWallBase& wall = *type->BonusWallList[i];
    EXPECT_FLOAT_EQ(wall.GetTransform().Position().z,
                    kStart + 10.0f + 10.0f * static_cast<float>(i));
    // The table has 12 entries for 25 walls, so from wall 11 on the index stays at 11 and the
    // hardness at 60.
    EXPECT_EQ(wall.WallNumber, hardness[std::min<size_t>(i, 11)]);
    std::vector<float> xs;
    int weak = 0;
    for (LevelEndBreakableColumn* column : Columns(i)) {
      xs.push_back(column->GetTransform().LocalPosition().x);
      if (column->GetGameObject().Name() == "WeakColumn") {
        ++weak;
        // Truncated and not rounded: hardness 3 gives 2.76 and so 2, and 60 gives 55.2 and so 55.
        EXPECT_FLOAT_EQ(column->Durability(),
                        std::trunc(0.92f * static_cast<float>(wall.WallNumber)));
      } else {
        EXPECT_FLOAT_EQ(column->Durability(), static_cast<float>(wall.WallNumber));
      }
    }
    // Four columns two apart fill the road, so the runner cannot pass beside a wall.
    EXPECT_EQ(xs, (std::vector<float>{-3.0f, -1.0f, 1.0f, 3.0f}));
    EXPECT_EQ(weak, 1);
  }
  LevelEndFinish* finish = type->bonusEnd.Get();
  ASSERT_NE(finish, nullptr);
  // The last wall, number 24, stands at 10 + 240 = 250 past the start, so the finish is 14 behind
  // it. The distance of 254 below equals the stretch from the first wall at 10 to the finish at
  // 264.
  EXPECT_FLOAT_EQ(finish->GetTransform().Position().z, kStart + 264.0f);
  ASSERT_NE(finish->ActivePodium(), nullptr);
  EXPECT_EQ(finish->ActivePodium()->GetGameObject().Name(), "Podium1");
  EXPECT_FLOAT_EQ(type->highScoreObject->MaxDistance, 254.0f);
}

// The columns split the road evenly whatever its authored width; the weak one keeps 92 % of the
// hardness, truncated.
TEST_F(BonusArea, AWallSpreadsItsColumnsEvenlyAcrossTheRoad) {
  Load();
  ASSERT_NE(type, nullptr);
  struct Case {
    int width;
    int roadWidth;
    int hardness;
    std::vector<float> xs;
    float weakDurability;
  };
  // Each column sits in the middle of an equal share of the road. For 3 columns on 6 units a share
  // is 2, so the first centre is -3 + 1 = -2; for 4 on 8 it is -4 + 1 = -3. The weak durabilities
  // are 9.2 cut to 9, and 23 from 25, where nothing is left to cut.
  const Case cases[] = {{3, 6, 10, {-2.0f, 0.0f, 2.0f}, 9.0f},
                        {4, 8, 25, {-3.0f, -1.0f, 1.0f, 3.0f}, 23.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    auto* wall = type->levelEndWallBlueprint.Instantiate(&type->GetTransform());
    ASSERT_NE(wall, nullptr);
    auto& columns = dynamic_cast<LevelEndWallDefault&>(*wall);
    columns.width = c.width;
    columns.roadWidth = c.roadWidth;
    // The column count and the road width are set before this call, because it creates the columns
    // from them.
    wall->Initialize(*type, {0.0f, 0.0f, 400.0f}, c.hardness, {}, 10, 30, false, false);
    std::vector<float> xs;
    int weak = 0;
    for (const auto& cube : wall->Cubes()) {
      auto* column = dynamic_cast<LevelEndBreakableColumn*>(cube.Get());
      xs.push_back(column->GetTransform().LocalPosition().x);
      const bool isWeak = column->GetGameObject().Name() == "WeakColumn";
      // Counts the weak columns by name, so the check below catches both a wall without one and a
      // wall with several.
      weak += isWeak;
      EXPECT_FLOAT_EQ(column->Durability(),
                      isWeak ? c.weakDurability : static_cast<float>(c.hardness));
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(weak, 1);
  }
}

TEST_F(BonusArea, AColumnLosesTheRoundedUpDamageAndBreaksOnce) {
  Load();
  ASSERT_NE(type, nullptr);
  // Wall 1 is hardness 5: hits of 2.3 count as 3, so the second one breaks it.
  LevelEndBreakableColumn* column = NormalColumn(1);
  ASSERT_NE(column, nullptr);
  column->TakeDamage(2.3f);
  // The damage is rounded up before it is taken off: 5 - 3 leaves 2, where the raw 2.3 would leave
  // 2.7. The label shows the same whole number.
  EXPECT_FLOAT_EQ(column->Durability(), 2.0f);
  EXPECT_EQ(column->myText->text, "2");
  EXPECT_FALSE(column->IsBroken());
  column->TakeDamage(2.3f);
  EXPECT_TRUE(column->IsBroken());
  // Read back and not written as a number, since what matters is only that a hit on a broken
  // column changes nothing more.
  const float broken = column->Durability();
  column->TakeDamage(2.3f);  // a second bullet in the same step
  EXPECT_FLOAT_EQ(column->Durability(), broken);
  world.RunFrame(1.0f / 60.0f);
  type->BonusWallList[1]->FireOnUpdate();
  EXPECT_EQ(Columns(1).size(), 4u) << "an inactive wall keeps its queue";
  // Breaking a column does not take it out of the wall at once. It leaves the list when the wall's
  // update runs while the wall is active, which is why the same call removes nothing before this
  // line and one column after it.
  type->BonusWallList[1]->ActivateWall();
  type->BonusWallList[1]->FireOnUpdate();
  EXPECT_EQ(Columns(1).size(), 3u);
}

TEST_F(BonusArea, TheBonusStartsOnceHoweverOftenTheEntryIsEntered) {
  Load();
  ASSERT_NE(type, nullptr);
  int started = 0;
  [[maybe_unused]] auto subscription =
      ReactiveSystem::ReactiveMessageHelper::OnEvent<TolvekGame::InGame::BonusStartedREvent>()
          .Subscribe([&](const TolvekGame::InGame::BonusStartedREvent&) { ++started; });
  state->ChangeGameState(GameState::InGame);
  TolvekGame::Player::PlayerManager* player = TolvekGame::Player::PlayerManager::Instance();
  ASSERT_NE(player, nullptr);
  // Two trigger entries, as from a player with two colliders, and then a direct call: all three
  // have to end in a single start event.
  type->levelEndPlayerDetector->TriggerEnter.Invoke(*player);
  type->levelEndPlayerDetector->TriggerEnter.Invoke(*player);
  type->SetLevelEnd(*player);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(state->CurrentState(), GameState::Bonus);
  // Starting the bonus activates the whole row of walls at once, not just the nearest one.
  for (const auto& wall : type->BonusWallList) EXPECT_TRUE(wall->IsWallActive);
}

TEST_F(BonusArea, RemoteSwitchesTurnOffTheWeakColumnOrTheWholeArea) {
  // Only the weak column is switched off and the bonus switch keeps its default, so the area is
  // still built and each wall consists of normal columns alone.
  Load(R"({"v0_enable_level_end_weak_column": false})");
  ASSERT_NE(type, nullptr);
  for (size_t i = 0; i < type->BonusWallList.size(); ++i) {
    for (LevelEndBreakableColumn* column : Columns(i)) {
      EXPECT_EQ(column->GetGameObject().Name(), "Column") << "wall " << i;
    }
  }
}

TEST_F(BonusArea, WithTheBonusSwitchOffNoAreaIsBuilt) {
  Load(R"({"v0_bonus_type_switch": false})");
  // The level end and its manager still exist, as Load asserts; only the area is absent. Columns
  // and NormalColumn read through type and so cannot be used here.
  EXPECT_EQ(type, nullptr);
  EXPECT_FALSE(manager->isDefaultBonus);
}

}  // namespace
