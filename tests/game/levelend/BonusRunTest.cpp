// The end of a bonus run in the booted game scene: the start with its camera, a run stopped by a
// wall, columns paying for their break, and the podium finish with its reward and the podium of
// the next level. However often the player or bullets touch things in one step, the run ends
// once, pays once and wins once.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/messages/BonusMessages.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelMono.h"
#include "game/flow/SavePathHelper.h"
#include "game/flow/ScoreManager.h"
#include "game/input/PlayerManager.h"
#include "game/levelend/LevelEndManager.h"
#include "game/presentation/StateDrivenCameraManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/weapon/Bullet.h"
#include "game/wiring/GameScene.h"
#include "game/wiring/GameTypes.h"
#include "tests/game/levelend/BonusRunLevel.h"
#include "tests/game/support/BootScene.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace TolvekGame::LevelEnd;
using TolvekCore::Helpers::Singleton;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;
using TolvekGame::InGame::UpgradeSystem::UpgradeData;

class BonusRun : public ::testing::Test {
 protected:
  void SetUp() override {
    TolvekGame::RegisterGameTypes();
    TolvekGame::GameSceneSetup setup;
    setup.levelList.push_back(TolvekCore::Blueprint(levelend_testing::BonusRunLevel(library)));
    auto income = library.Load<UpgradeData>("data/upgrades/Income.json");
    setup.upgradeList = {income};
    setup.incomeUpgradeData = income;
    setup.extraSecondaryManagers.push_back(
        TolvekCore::Blueprint(library.LoadTemplate("managers/CameraConstructor.json")));
    scene = std::make_unique<game_testing::BootScene>(TolvekGame::MakeManagerContainer(setup));
    scene->Boot();
    scene->RunFrames(2);
    using ReactiveSystem::ReactiveMessageHelper;
    ReactiveMessageHelper::OnEvent<TolvekCore::LevelMono::LevelCompletedREvent>().Subscribe(
        [this](const TolvekCore::LevelMono::LevelCompletedREvent&) { ++wins; });
    ReactiveMessageHelper::OnEvent<TolvekGame::InGame::BonusEndREvent>().Subscribe(
        [this](const TolvekGame::InGame::BonusEndREvent&) { ++bonusEnds; });
    State().OnGameStateChanged.Add([this](GameState s) { finished += s == GameState::Finished; });
  }
  // The subscriptions count into this fixture: none may outlive it.
  void TearDown() override { ReactiveSystem::ReactiveMessageHelper::ClearSubs(); }

  static TolvekCore::Managers::GameManager& Game() {
    return *Singleton::Get<TolvekCore::Managers::GameManager>();
  }
  static TolvekCore::Managers::CoreSaveData& Core() { return *Game().GetCoreSaveData(); }
  static TolvekCore::Managers::ScoreManager& Score() {
    return *Singleton::Get<TolvekCore::Managers::ScoreManager>();
  }
  static GameStateHandler& State() { return *GameStateHandler::Instance(); }
  static TolvekGame::Player::PlayerManager& Player() {
    return *TolvekGame::Player::PlayerManager::Instance();
  }
  // The level end of the level being played.
  static LevelEndTypeBase& Type() {
    auto& levels = *Singleton::Get<TolvekCore::Managers::LevelManager>();
    auto* manager = levels.CurrentLevel()
                        ->GetTransform()
                        .Find("LevelEnd")
                        ->GetGameObject()
                        .GetComponent<LevelEndManager>();
    return *manager->Type();
  }
  static std::vector<LevelEndBreakableColumn*> Columns(size_t wall) {
    std::vector<LevelEndBreakableColumn*> columns;
    for (const auto& cube : Type().BonusWallList[wall]->Cubes()) {
      columns.push_back(dynamic_cast<LevelEndBreakableColumn*>(cube.Get()));
    }
    return columns;
  }
  // The core record as the last save wrote it.
  nlohmann::json SavedCore() const {
    return nlohmann::json::parse(
        testing_support::ReadText(scene->Data().Path() +
                                  TolvekCore::Managers::SavePathHelper::CorePath),
        nullptr, false);
  }

  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  std::unique_ptr<game_testing::BootScene> scene;
  int wins = 0;
  int bonusEnds = 0;
  int finished = 0;
};

TEST_F(BonusRun, TheBonusStartsWithItsStateAndCamera) {
  State().ChangeGameState(GameState::InGame);
  Type().SetLevelEnd(Player());
  EXPECT_EQ(State().CurrentState(), GameState::Bonus);
  auto* cameras = Singleton::Get<TolvekCore::Managers::StateDrivenCameraManager>();
  ASSERT_NE(cameras, nullptr);
  EXPECT_EQ(cameras->CurrentState, TolvekCore::Managers::TolvekCameraState::Bonus);
}

// The runner keeps straight down the middle of the road, between two columns of the first wall,
// and touches both in the same step.
TEST_F(BonusRun, ARunStoppedByTwoColumnsAtOnceEndsOnceAndWinsOnce) {
  const int levelNumber = Core().LevelNumber;
  int touched = 0;
  for (LevelEndBreakableColumn* column : Columns(0)) {
    column->OnPlayerHit.Add([&touched] { ++touched; });
  }
  State().ChangeGameState(GameState::InGame);
  int frames = 0;
  while (State().CurrentState() != GameState::Finished && frames < 900) {
    scene->RunFrames(1);
    ++frames;
  }
  ASSERT_EQ(State().CurrentState(), GameState::Finished);
  EXPECT_EQ(touched, 2);
  EXPECT_EQ(finished, 1);
  // Stopped at the front of the wall 10 units into the area, the runner's best distance is saved.
  EXPECT_GT(Core().HighDistance, 8.0f);
  EXPECT_LT(Core().HighDistance, 10.0f);
  EXPECT_FLOAT_EQ(SavedCore()["HighDistance"].get<float>(), Core().HighDistance);

  scene->RunFrames(58);  // 0.97 s
  EXPECT_EQ(bonusEnds, 0);
  EXPECT_EQ(wins, 0);
  scene->RunFrames(3);
  EXPECT_EQ(bonusEnds, 1);
  EXPECT_EQ(wins, 1);
  scene->RunFrames(120);
  EXPECT_EQ(bonusEnds, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Core().LevelNumber, levelNumber + 1);
}

// Two bullets reach a column of durability 3 in the same physics step: the first breaks it, and
// only that break pays.
TEST_F(BonusRun, TwoBulletsInOneStepBreakAColumnOfThreeAndItPaysOnce) {
  State().ChangeGameState(GameState::InGame);
  Type().SetLevelEnd(Player());
  LevelEndBreakableColumn* column = nullptr;
  for (LevelEndBreakableColumn* c : Columns(0)) {
    if (c->GetGameObject().Name() == "Column") column = c;
  }
  ASSERT_NE(column, nullptr);
  ASSERT_FLOAT_EQ(column->Durability(), 3.0f);
  engine::Handle<LevelEndBreakableColumn> handle = column;
  int hits = 0;
  column->detector->TriggerEnter.Add([&hits](TolvekGame::InGame::Bullet&) { ++hits; });
  const float money = Score().GameScore()->Value();
  const engine::Vector3 at = column->detector->GetTransform().Position();
  for (float dx : {-0.3f, 0.3f}) {
    auto* bullet = engine::Instantiate(*library.LoadTemplate("weapon/Bullet.json"), scene->world)
                       ->GetComponent<TolvekGame::InGame::Bullet>();
    bullet->GetTransform().SetPosition({at.x + dx, at.y, at.z - 0.5f});
    bullet->Construct(3.0f, 0.0f, 15.0f, true, at.x + dx, 0, 20.0f, false, 0);
  }
  scene->RunFrames(1);
  EXPECT_GE(hits, 1);
  EXPECT_TRUE(handle.Get() == nullptr) << "the broken column is gone";
  EXPECT_FLOAT_EQ(Score().GameScore()->Value(), money + 10.0f);
  EXPECT_EQ(Columns(0).size(), 3u);
}

TEST_F(BonusRun, AFinishPaysTheIncomeRaisedRewardOnceAndTheNextLevelShowsTheNextPodium) {
  auto* shop = Singleton::Get<TolvekGame::InGame::UpgradeSystem::UpgradeManager>();
  ASSERT_NE(shop, nullptr);
  auto income = shop->GetUpgradeData("Income");
  income->Upgrade(false);
  income->Upgrade(false);
  const float share = income->GetTotalRealValue();
  EXPECT_FLOAT_EQ(share, 0.2f) << "two levels of 10 %";
  Core().HighDistance = 120.0f;
  State().ChangeGameState(GameState::InGame);
  Type().SetLevelEnd(Player());
  const float money = Score().GameScore()->Value();

  LevelEndFinish& finish = *Type().bonusEnd;
  EXPECT_EQ(finish.ActivePodium()->GetGameObject().Name(), "Podium1");
  finish.BonusEndEnter(Player());
  finish.BonusEndEnter(Player());  // the runner's colliders enter one after another
  EXPECT_EQ(Core().LevelEndCompleteCount, 1);
  EXPECT_FLOAT_EQ(Score().GameScore()->Value(), money + 1000.0f * (1.0f + share));
  EXPECT_FLOAT_EQ(Core().HighDistance, 0.0f);
  EXPECT_EQ(State().CurrentState(), GameState::Finished);

  scene->RunFrames(149);  // 2.48 s
  EXPECT_EQ(wins, 0);
  scene->RunFrames(3);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(bonusEnds, 1);
  finish.BonusEndEnter(Player());
  scene->RunFrames(200);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Core().LevelEndCompleteCount, 1);
  EXPECT_FLOAT_EQ(Score().GameScore()->Value(), money + 1000.0f * (1.0f + share));

  engine::Handle<LevelEndFinish> played = &finish;
  Game().NextLevelButtonClicked();
  scene->RunFrames(61);
  ASSERT_TRUE(played.Get() == nullptr) << "the next level is loaded";
  LevelEndFinish& next = *Type().bonusEnd;
  ASSERT_NE(next.ActivePodium(), nullptr);
  EXPECT_EQ(next.ActivePodium()->GetGameObject().Name(), "Podium2") << "podium index 1";
}

// The podium pays 1000 for each completed run, counted up to the last value set: with one set
// every finish pays nothing.
TEST_F(BonusRun, TheRewardGrowsWithTheCompletedRunsUpToTheLastValueSet) {
  struct Case {
    size_t sets;
    int before;
    int after;
    float reward;
  };
  for (const Case c : {Case{2, 0, 1, 1000.0f}, Case{2, 1, 1, 1000.0f}, Case{1, 0, 0, 0.0f},
                       Case{3, 1, 2, 2000.0f}, Case{3, 2, 2, 2000.0f}}) {
    SCOPED_TRACE(std::to_string(c.sets) + " sets, " + std::to_string(c.before) + " runs");
    Game().RestartLevelClicked();
    scene->RunFrames(61);
    Core().LevelEndCompleteCount = c.before;
    dynamic_cast<LevelEndTypeDefault&>(Type()).bonusWallValuesList.resize(c.sets);
    const float money = Score().GameScore()->Value();
    Type().bonusEnd->BonusEndEnter(Player());
    EXPECT_EQ(Core().LevelEndCompleteCount, c.after);
    EXPECT_FLOAT_EQ(Score().GameScore()->Value(), money + c.reward);
  }
}

// A count set below zero in code still picks a podium and a value set.
TEST_F(BonusRun, ANegativeCompletedRunCountStillPicksAPodiumAndAValueSet) {
  Core().LevelEndCompleteCount = -1;
  Game().RestartLevelClicked();
  scene->RunFrames(61);
  LevelEndFinish& finish = *Type().bonusEnd;
  ASSERT_NE(finish.ActivePodium(), nullptr);
  EXPECT_EQ(finish.ActivePodium()->GetGameObject().Name(), "Podium3");
  EXPECT_EQ(Type().BonusWallList.front()->WallNumber, 3) << "the first value set";
}

// Hits of 2.3 count as 3: a column of 5 breaks on the second and pays its reward then, once; a
// column broken once the run has ended pays nothing.
TEST_F(BonusRun, AColumnPaysOnTheHitThatBreaksItUnlessTheRunHasEnded) {
  State().ChangeGameState(GameState::InGame);
  Type().SetLevelEnd(Player());
  std::vector<LevelEndBreakableColumn*> columns;
  for (LevelEndBreakableColumn* c : Columns(1)) {
    if (c->GetGameObject().Name() == "Column") columns.push_back(c);
  }
  ASSERT_GE(columns.size(), 2u);
  ASSERT_FLOAT_EQ(columns[0]->Durability(), 5.0f);
  const float money = Score().GameScore()->Value();
  columns[0]->TakeDamage(2.3f);
  EXPECT_FLOAT_EQ(Score().GameScore()->Value(), money);
  columns[0]->TakeDamage(2.3f);
  EXPECT_FLOAT_EQ(Score().GameScore()->Value(), money + 10.0f);
  columns[0]->TakeDamage(2.3f);
  EXPECT_FLOAT_EQ(Score().GameScore()->Value(), money + 10.0f);

  State().ChangeGameState(GameState::Finished);
  columns[1]->TakeDamage(5.0f);
  EXPECT_TRUE(columns[1]->IsBroken());
  EXPECT_FLOAT_EQ(Score().GameScore()->Value(), money + 10.0f);
}

// The flag stands at the best distance and, once the runner passes it, runs 3 units ahead; without
// a best distance it is hidden until the bonus starts.
TEST_F(BonusRun, TheBestDistanceFlagWaitsAtTheRecordThenRunsAheadOfTheRunner) {
  LevelEndHighScore* flag = Type().highScoreObject.Get();
  ASSERT_NE(flag, nullptr);
  EXPECT_FALSE(flag->GetGameObject().ActiveSelf()) << "no best distance yet";
  State().ChangeGameState(GameState::InGame);
  Type().SetLevelEnd(Player());
  EXPECT_TRUE(flag->GetGameObject().ActiveSelf());

  Core().HighDistance = 5.0f;
  Game().RestartLevelClicked();
  scene->RunFrames(61);
  flag = Type().highScoreObject.Get();
  const float record = levelend_testing::kLevelEndZ + 5.0f;
  EXPECT_FLOAT_EQ(flag->GetTransform().Position().z, record);
  State().ChangeGameState(GameState::InGame);
  while (Player().CurrentDistance() < record + 1.0f &&
         State().CurrentState() != GameState::Finished)
    scene->RunFrames(1);
  ASSERT_NE(State().CurrentState(), GameState::Finished);
  scene->RunFrames(1);
  EXPECT_NEAR(flag->GetTransform().Position().z, Player().CurrentDistance() + 3.0f, 0.3f);
}

}  // namespace
