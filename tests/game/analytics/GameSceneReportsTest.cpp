// The game scene as authored: the platform manager comes up before the managers boot, the first
// level start is posted with the player id, and a win closes the level with one report.
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLibrary.h"
#include "engine/storage/DataFolder.h"
#include "game/analytics/PublisherEventManager.h"
#include "game/analytics/TolvekPlatformSettings.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/flow/StartupScenes.h"
#include "game/wiring/GameScene.h"
#include "game/wiring/GameTypes.h"
#include "tests/game/analytics/StudioFixture.h"
#include "tests/support/TempFolder.h"

namespace analytics_test {
namespace {

using engine::publisher::PublisherKit;
using testing_support::LoopbackHttpServer;

TEST_F(StudioFixture, TheGameSceneReportsItsLevelsWithThePlayerId) {
  testing_support::TempFolder data;
  // The data folder path is shared by the whole process, so the old one is kept and put back at
  // the end for the tests that follow.
  std::string previousData = engine::DataFolder::Path();
  engine::DataFolder::SetPath(data.Path());
  LoopbackHttpServer server;
  // The settings have to be stored before the scene loads, because the platform manager reads them
  // as it comes up.
  storage.WriteFile(
      TolvekCore::Utility::TolvekPlatformSettings::kFileName,
      nlohmann::json{{"host", server.BaseUrl()}, {"appId", "app-1"}, {"authorizationKey", kKey}}
          .dump());

  engine::AssetLibrary assets{SWERVESHOT_ASSETS_DIR};
  TolvekGame::RegisterGameTypes();
  TolvekGame::RegisterSceneFiles(world, assets);
  ASSERT_TRUE(world.LoadSceneNow(TolvekGame::kGameSceneName));
  ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));
  nlohmann::json first = nlohmann::json::parse(server.Requests()[0].body);
  // A missing id becomes "?", so the comparison fails instead of passing on two empty values.
  EXPECT_EQ(first["UserId"], storage.GetString("ID").value_or("?"));
  // 36 characters is the length of a UUID in text: 32 hexadecimal digits and four hyphens.
  EXPECT_EQ(first["UserId"].get<std::string>().size(), 36u);
  EXPECT_EQ(first["Level"], 1);
  EXPECT_EQ(first["OneTimeEvents"][0].get<std::string>().substr(0, 13), "level_started");

  auto* game = TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::GameManager>();
  ASSERT_NE(game, nullptr);
  // The win is announced twice on purpose: the first closes the level, and the second finds none
  // open and must add nothing.
  game->OnLevelWinStarted.Invoke();
  game->OnLevelWinStarted.Invoke();
  ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 2; }));
  nlohmann::json win = nlohmann::json::parse(server.Requests()[1].body);
  EXPECT_EQ(win["Level"], 1) << "the completed level, not the next one";
  // A second report of the same win would appear here as another event in the batch.
  EXPECT_EQ(win["OneTimeEvents"].size(), 1u);
  const auto& events = PublisherKit::Shared().LevelEvents();
  // One start and one completion; the repeated win must not reach the publisher kit either.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].kind, engine::publisher::LevelEventKind::Completed);
  EXPECT_EQ(events[1].levelIndex, 1);

  engine::DataFolder::SetPath(previousData);
}

}  // namespace
}  // namespace analytics_test
