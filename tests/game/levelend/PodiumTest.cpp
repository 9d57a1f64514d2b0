// The podium finish in the booted game scene: the completed-run count, the reward with the income
// bonus, the best distance cleared, and one win however often the finish is reached.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelMono.h"
#include "game/flow/ScoreManager.h"
#include "game/input/PlayerManager.h"
#include "game/levelend/LevelEndManager.h"
#include "game/wiring/GameScene.h"
#include "game/wiring/GameTypes.h"
#include "tests/game/support/BootScene.h"

namespace {

using namespace TolvekGame::LevelEnd;
using TolvekCore::Utility::GameState;

// Reads the level file whole and in binary mode, so ParseTemplate gets its bytes without newline
// translation. The path goes along with the text as the template's name. A file that cannot be
// opened arrives there as an empty text.
TolvekCore::Blueprint BonusRunLevel(engine::AssetLibrary& library) {
  const std::string path = std::string(SWERVESHOT_LEVELEND_LEVELS_DIR) + "/BonusRun.json";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return TolvekCore::Blueprint(library.ParseTemplate(path, text.str()));
}

TEST(Podium, AFinishPaysOnceMovesToTheNextSetAndClearsTheBestDistance) {
  TolvekGame::RegisterGameTypes();
  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  TolvekGame::GameSceneSetup setup;
  // The level list must be filled before MakeManagerContainer takes the setup. No income upgrade
  // is put in, so the reward below is the plain 1000.
  setup.levelList.push_back(BonusRunLevel(library));
  game_testing::BootScene scene(TolvekGame::MakeManagerContainer(setup));
  scene.Boot();
  scene.RunFrames(2);
  auto& game = *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::GameManager>();
  auto& levels = *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::LevelManager>();
  auto& score = *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::ScoreManager>();
  // A best distance other than zero, so that the check for 0 after the finish proves it was
  // cleared.
  game.GetCoreSaveData()->HighDistance = 120.0f;
  int wins = 0;
  [[maybe_unused]] auto subscription =
      ReactiveSystem::ReactiveMessageHelper::OnEvent<TolvekCore::LevelMono::LevelCompletedREvent>()
          .Subscribe([&](const TolvekCore::LevelMono::LevelCompletedREvent&) { ++wins; });

  auto* manager = levels.CurrentLevel()
                      ->GetTransform()
                      .Find("LevelEnd")
                      ->GetGameObject()
                      .GetComponent<LevelEndManager>();
  ASSERT_NE(manager, nullptr);
  LevelEndTypeBase* type = manager->Type();
  ASSERT_NE(type, nullptr);
  TolvekGame::Player::PlayerManager* player = TolvekGame::Player::PlayerManager::Instance();
  ASSERT_NE(player, nullptr);
  // The game state goes to InGame before the level end is set, the same order in which a played
  // run reaches its bonus.
  TolvekCore::Utility::GameStateHandler::Instance()->ChangeGameState(GameState::InGame);
  type->SetLevelEnd(*player);
  // Read right before the finish, so the difference afterwards is what the finish alone paid.
  const float money = score.GameScore()->Value();

  LevelEndFinish& finish = *type->bonusEnd;
  finish.BonusEndEnter(*player);
  finish.BonusEndEnter(*player);  // the runner's colliders enter one after another
  EXPECT_EQ(game.GetCoreSaveData()->LevelEndCompleteCount, 1);
  EXPECT_FLOAT_EQ(score.GameScore()->Value(), money + 1000.0f);
  EXPECT_FLOAT_EQ(game.GetCoreSaveData()->HighDistance, 0.0f);
  EXPECT_EQ(TolvekCore::Utility::GameStateHandler::Instance()->CurrentState(), GameState::Finished);

  // At 60 frames a second the win is due about 2.5 s after the finish: 149 frames stop just short
  // of it, and 152 frames, 2.53 s, are just past it.
  scene.RunFrames(149);  // 2.48 s
  EXPECT_EQ(wins, 0);
  scene.RunFrames(3);
  EXPECT_EQ(wins, 1);
  // Entering again after the win must start nothing new. The 200 frames last 3.3 s, longer than
  // the 2.5 s delay, so a second win would show up in the count.
  finish.BonusEndEnter(*player);
  scene.RunFrames(200);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(game.GetCoreSaveData()->LevelEndCompleteCount, 1);
}

}  // namespace
