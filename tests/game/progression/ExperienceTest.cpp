/*
 * Checks how a total of experience is placed among growing steps and how the bar follows it. The
 * container tests prepare a table with Initialize, extend it with CheckAndUpdateList for a total,
 * and then query it with that same total. The bar tests boot a shop, where the permanent
 * experience of an upgrade adds to what a level collects, and watch the results through reactive
 * events. The last ones fly a piece into the bar and boot from a saved upgrade level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/messages/ExperienceMessages.h"
#include "game/progression/ExpBar.h"
#include "game/progression/ExpContainer.h"
#include "game/progression/UpgradeButton.h"
#include "tests/game/progression/ShopScene.h"

namespace {

using game_testing::MakeUpgrade;
using game_testing::ShopFolder;
using game_testing::ShopScene;
using game_testing::UpgradeData;
using ReactiveSystem::ReactiveMessageHelper;
using TolvekGame::InGame::ExperienceSystem::ExpBar;
using TolvekGame::InGame::ExperienceSystem::ExpContainer;
using TolvekGame::InGame::ExperienceSystem::ExpData;
using TolvekGame::InGame::ExperienceSystem::IncreaseExpREvent;
using TolvekGame::InGame::ExperienceSystem::TotalExpChangedREvent;
using TolvekGame::InGame::ExperienceSystem::UpgradeExpREvent;

// Steps 0, 100, 250, 500 giving weapon levels 1 to 4.
std::shared_ptr<ExpContainer> Steps() {
  auto container = std::make_shared<ExpContainer>();
  container->expDataList = {{0, 1}, {100, 2}, {250, 3}, {500, 4}};
  return container;
}

// Works on its own copy of the table. Initialize has to come first, and the total passed here
// decides how many repeated rounds are appended, so callers query with the same total.
ExpContainer Initialized(float total) {
  ExpContainer container = *Steps();
  container.Initialize();
  container.CheckAndUpdateList(total);
  return container;
}

TEST(ExpContainer, TotalInsideTheAuthoredSteps) {
  const ExpContainer steps = Initialized(120);
  EXPECT_EQ(steps.GetCurrentLevel(120), 2);
  EXPECT_EQ(steps.GetMinMax(120), std::make_pair(100.0f, 250.0f));
  // The share of the current step already covered: (120 - 100) / (250 - 100) = 20 / 150.
  EXPECT_NEAR(steps.GetPercent(120), 0.1333f, 1e-4f);
  EXPECT_EQ(steps.GetCurrentExpData(120)->targetExp, 100.0f);
  EXPECT_EQ(steps.GetNextExpData(120)->targetExp, 250.0f);
  // 120 lies below the authored top of 500, so no round is appended and the four steps stay as
  // they are.
  EXPECT_EQ(steps.CurrentList().size(), 4u);
}

TEST(ExpContainer, RepeatedRoundsShiftTheStepsAndKeepTheTopLevel) {
  const ExpContainer steps = Initialized(500);
  // Reaching the top exactly is enough to append a round. The four steps come again shifted by
  // 500, as 500, 600, 750 and 1000, which makes eight entries.
  ASSERT_EQ(steps.CurrentList().size(), 8u);
  EXPECT_EQ(steps.CurrentList()[5].targetExp, 600.0f);
  EXPECT_EQ(steps.CurrentList()[7].targetExp, 1000.0f);
  // This level counts the entries at or below the total, here 0, 100, 250, 500 and 500 again. It
  // is not the weapon level stored in a step.
  EXPECT_EQ(steps.GetCurrentLevel(500), 5);  // the authored 500 and the repeated one
  EXPECT_EQ(steps.GetMinMax(500), std::make_pair(500.0f, 600.0f));
  // Past the authored top the weapon level never falls back.
  const ExpContainer beyond = Initialized(600);
  // The step at 600 repeats the authored 100, whose weapon level is 2, yet the answer must remain
  // the 4 already reached.
  EXPECT_EQ(beyond.GetCurrentExpData(600)->level, 4);
}

TEST(ExpContainer, ATotalBeyondSeveralRoundsStillHasANextStep) {
  const ExpContainer steps = Initialized(1200);
  // The third round starts at 1000 and has its steps at 1000, 1100, 1250 and 1500, so 1200 falls
  // between the second and the third of them.
  EXPECT_EQ(steps.GetMinMax(1200), std::make_pair(1100.0f, 1250.0f));
  ASSERT_TRUE(steps.GetNextExpData(1200));
  EXPECT_EQ(steps.GetCurrentExpData(1200)->level, 4);
}

TEST(ExpContainer, DegenerateTablesNeitherLoopNorCrash) {
  ExpContainer only;
  only.expDataList = {{0, 1}};  // spans nothing: no round can lie above the total
  only.Initialize();
  only.CheckAndUpdateList(50);
  EXPECT_EQ(only.CurrentList().size(), 1u);
  // With no step above the total the upper bound is infinite. The percentage must then come out as
  // a plain 0, so the bar has a usable fill.
  EXPECT_EQ(only.CalculateLocalMaxExp(50), std::numeric_limits<float>::infinity());
  EXPECT_EQ(only.GetPercent(50), 0.0f);
  EXPECT_FALSE(only.GetNextExpData(50));

  ExpContainer empty;
  empty.Initialize();
  // An empty table gives level 0 and no step data, while in a filled table a total on the lowest
  // step already counts as level 1.
  empty.CheckAndUpdateList(10);
  EXPECT_EQ(empty.GetCurrentLevel(10), 0);
  EXPECT_FALSE(empty.GetCurrentExpData(10));

  ExpContainer huge = *Steps();  // a total past float precision of the rounds
  huge.Initialize();
  // No number of appended rounds can rise above an infinite total, so the extension has to stop by
  // itself. The test asks only that the call returns and leaves some steps.
  huge.CheckAndUpdateList(std::numeric_limits<float>::infinity());
  EXPECT_FALSE(huge.CurrentList().empty());
}

class ExpBarScene {
 public:
  // The order matters. The upgrade levels are bought before the bar exists, so it has to pick them
  // up when it starts, and the subscriptions are made before it too, so its first announcement is
  // caught. Its table and upgrade are assigned while the construction scope is still open.
  explicit ExpBarScene(int experienceLevel = 0) : scene(folder, {Experience()}) {
    scene.Boot();
    auto experience = ShopScene::Upgrades().GetUpgradeData("Experience");
    for (int i = 0; i < experienceLevel; ++i) experience->Upgrade(false);
    changed = ReactiveMessageHelper::OnEvent<TotalExpChangedREvent>().Subscribe(
        [this](const TotalExpChangedREvent& e) { totals.push_back(e.TotalExp); });
    announced = ReactiveMessageHelper::OnEvent<UpgradeExpREvent>().Subscribe(
        [this](const UpgradeExpREvent&) { ++announcements; });
    engine::World::ConstructionScope construction(scene.world);
    bar = scene.world.CreateObject("ExpBar")->AddComponent<ExpBar>();
    bar->containerBp = engine::AssetRef<ExpContainer>(Steps());
    // A separate object with the same name as the shop's upgrade, so levels bought in the shop
    // reach the bar only if it finds the shop's upgrade by that name.
    bar->expUpgradeData = Experience();
  }
  ~ExpBarScene() {
    // Both handlers capture this object, so they are removed before its vectors and counters go.
    changed.Dispose();
    announced.Dispose();
  }

  // Each level of it grants 100 permanent experience.
  static engine::AssetRef<UpgradeData> Experience() {
    auto data = MakeUpgrade("Experience", 20);
    // Replaces the value of 1 per level that MakeUpgrade sets, so 12 levels give 1200. The maximum
    // of 20 leaves room to buy a thirteenth.
    data->levelToRealValueDict.Set(0, 100);
    return data;
  }

  ShopFolder folder;
  ShopScene scene;
  ExpBar* bar = nullptr;
  std::vector<float> totals;
  int announcements = 0;
  ReactiveSystem::Subscription changed;
  ReactiveSystem::Subscription announced;
};

TEST(ExpBar, StepIsAnnouncedWhenTheDisplayedFillReachesTheThreshold) {
  ExpBarScene s;
  s.scene.RunFrames(1);
  ASSERT_FALSE(s.totals.empty());  // announced before the first tick
  EXPECT_EQ(s.totals.front(), 0.0f);
  s.bar->IncreaseExp(98);  // a fill of 0.98: below the threshold
  // Two seconds for the displayed experience to catch up with the real one. It settles at 98 and
  // must not announce a step.
  s.scene.RunFrames(120);
  const int before = s.announcements;
  EXPECT_EQ(s.bar->CurrentLevel(), 1);
  s.bar->IncreaseExp(3);  // 101: past the step at 100
  int frames = 0;
  float blendedBefore = s.bar->BlendedExp();
  // The value shown before each frame is kept, so the loop ends with the readings on both sides of
  // the announcing frame. The limit of 600 turns a missing announcement into a failure instead of
  // a hang.
  while (s.announcements == before && frames < 600) {
    blendedBefore = s.bar->BlendedExp();
    s.scene.RunFrames(1);
    ++frames;
  }
  ASSERT_GT(s.announcements, before);
  EXPECT_EQ(before, 0);
  // On the first step, from 0 to 100, 98.888 is a fill of 0.98888. One reading below it and the
  // next at or above it show that the display triggers the step, not the total, which was 101 from
  // the start.
  EXPECT_LT(blendedBefore, 98.888f);
  EXPECT_GE(s.bar->BlendedExp(), 98.888f);
  EXPECT_EQ(s.bar->CurrentLevel(), 2);
  EXPECT_EQ(s.bar->CurrentMinMax(), std::make_pair(100.0f, 250.0f));
  EXPECT_EQ(s.bar->CurrentStepLevel(), 2);
}

TEST(ExpBar, PermanentExperienceCountsFromBootAndGrowsWithTheUpgrade) {
  ExpBarScene s(12);  // 1200 permanent experience: more than two rounds beyond the authored top
  EXPECT_EQ(s.bar->PermanentExp(), 1200.0f);
  EXPECT_EQ(s.bar->TotalExp(), 1200.0f);
  ASSERT_TRUE(s.bar->NextExpData());
  EXPECT_EQ(s.bar->CurrentStepLevel(), 4);
  s.scene.RunFrames(1);
  ShopScene::Upgrades().GetUpgradeData("Experience")->Upgrade(false);
  EXPECT_EQ(s.bar->TotalExp(), 1300.0f);
}

TEST(ExpBar, ACollectedPieceFliesIntoTheBarInHalfASecondAndShrinks) {
  ExpBarScene s;
  engine::World& world = s.scene.world;
  // The target is a rectangle on the canvas while the piece lies in the world, so the flight needs
  // a screen size and a main camera to relate the two.
  world.GetInput().SetScreenSize({1080, 1920});
  engine::ui::UISystem::GetOrAdd(world);
  engine::GameObject* piece = nullptr;
  {
    engine::World::ConstructionScope construction(world);
    engine::GameObject* camera = world.CreateObject("Main Camera");
    camera->GetTransform().SetPosition({0, 8, -10});
    camera->AddComponent<engine::Camera>();
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* target = world.CreateObject("CollectRect", &canvas->GetTransform());
    auto* rect = target->AddComponent<engine::ui::RectTransform>();
    rect->Place({0.5f, 1.0f}, {0, -150}, {100, 100});
    s.bar->collectRect = rect;
    piece = world.CreateObject("Piece");
    piece->GetTransform().SetPosition({1, 0, 20});
    piece->GetTransform().SetLocalScale({2, 2, 2});
  }
  s.scene.RunFrames(1);
  std::vector<float> gained;
  auto sub = ReactiveMessageHelper::OnEvent<IncreaseExpREvent>().Subscribe(
      [&](const IncreaseExpREvent& e) { gained.push_back(e.Exp); });
  // A handle instead of the raw pointer, because the piece is destroyed on arrival and the handle
  // then tests as false.
  engine::Handle<engine::GameObject> flying = piece;
  s.bar->CollectPiece(flying, 30);
  // The piece becomes a child of the camera, so it keeps its place in the view if the camera moves
  // during the flight.
  EXPECT_EQ(piece->GetTransform().Parent(),
            &engine::Camera::Main()->GetGameObject().GetTransform());
  int frames = 0;
  engine::Vector3 lastScale;
  while (gained.empty() && frames < 120) {
    // Read before the frame is run, because after the arriving frame there is no piece left to
    // measure. The last value seen is therefore the final scale of the flight.
    lastScale = flying->GetTransform().LocalScale();
    s.scene.RunFrames(1);
    ++frames;
  }
  sub.Dispose();
  EXPECT_EQ(gained, std::vector<float>{30.0f});
  EXPECT_GE(frames, 30);  // 0.5 s at 60 frames a second, then the frame that sees it arrived
  EXPECT_LE(frames, 31);
  EXPECT_NEAR(lastScale.x, 0.1f, 1e-5f);
  EXPECT_NEAR(lastScale.y, 0.1f, 1e-5f);
  EXPECT_FALSE(flying);  // destroyed on arrival
  EXPECT_EQ(s.bar->InLevelExp(), 30.0f);
}

// Stands for the UI manager: the bar and a shop button are created in the initial pass, after the
// upgrade manager's construction and before the saved levels would reach it by StartInitialization.
struct ScreenStandIn : TolvekCore::Managers::ManagerBase {};

TEST(ExpBar, ABootWithSavedPermanentExperienceBeyondTwoRoundsShowsIt) {
  ShopFolder folder;
  TolvekCore::Managers::UpgradeSaveData saved;
  saved.UpgradeList.push_back({"Experience", 12});  // 1200: past 500 and 1000
  // The record has to be on disk before the boot, which is when the upgrade manager reads it.
  engine::SaveRecord(folder.File("UpgradeSaveFile.tolvek"), saved);
  ExpBar* bar = nullptr;
  engine::ui::Text* level = nullptr;
  // The bar and the button are built during the boot by this blueprint, which fills in the two
  // outer pointers. They are null until Boot has run.
  TolvekCore::Blueprint screen("Screen", [&](engine::GameObject& root) {
    root.AddComponent<ScreenStandIn>();
    engine::World& world = root.GetWorld();
    bar = world.CreateObject("ExpBar", &root.GetTransform())->AddComponent<ExpBar>();
    bar->containerBp = engine::AssetRef<ExpContainer>(Steps());
    bar->expUpgradeData = ExpBarScene::Experience();
    engine::GameObject* button = world.CreateObject("Button", &root.GetTransform());
    level = button->AddComponent<engine::ui::Text>();
    auto* shop = button->AddComponent<TolvekGame::InGame::UpgradeSystem::UpgradeButton>();
    shop->defaultUpgradeData = ExpBarScene::Experience();
    shop->upgradeLevelText = level;
  });
  ShopScene scene(folder, {ExpBarScene::Experience()}, {}, {screen});
  scene.Boot();
  EXPECT_EQ(bar->PermanentExp(), 1200.0f);
  EXPECT_EQ(bar->CurrentMinMax(), std::make_pair(1100.0f, 1250.0f));
  ASSERT_TRUE(bar->NextExpData());
  EXPECT_EQ(bar->CurrentStepLevel(), 4);
  // The label shows the owned level plus one, so 12 saved levels read as 13. No prefix is set on
  // this button.
  EXPECT_EQ(level->text, "13");
}

}  // namespace
