/*
 * Checks the two money counters of a booted flow scene, the game's total and the level's share.
 * Increases and decreases apply to both, but only the level's share stops at zero; loading a level
 * resets both.
 */
#include <gtest/gtest.h>

#include "tests/game/support/FlowScene.h"

using game_testing::FlowScene;

namespace {

TEST(ScoreManager, IncreaseAddsToBothAndRaisesItsEvent) {
  FlowScene scene;
  scene.Boot();
  int increased = 0;
  FlowScene::Score().OnScoreIncreased.Add([&] { ++increased; });
  FlowScene::Score().IncreaseScore(10, true);
  EXPECT_EQ(FlowScene::Score().GameScore()->Value(), 10.0f);
  EXPECT_EQ(FlowScene::Score().LevelScore()->Value(), 10.0f);
  EXPECT_EQ(increased, 1);
}

TEST(ScoreManager, DecreaseBelowTheLevelMoneyStopsItAtZero) {
  FlowScene scene;
  scene.Boot();
  FlowScene::Score().SetScore(50);
  FlowScene::Score().SetLevelScore(5);
  // The total goes from 50 to 30; the level's 5 would become -15 and is held at 0.
  FlowScene::Score().DecreaseScore(20);
  EXPECT_EQ(FlowScene::Score().GameScore()->Value(), 30.0f);
  EXPECT_EQ(FlowScene::Score().LevelScore()->Value(), 0.0f);
  FlowScene::Score().DecreaseScore(40);  // the money itself is not clamped
  EXPECT_EQ(FlowScene::Score().GameScore()->Value(), -10.0f);
}

TEST(ScoreManager, LevelLoadResetsTheMoneyToTheSavedValue) {
  FlowScene scene;
  scene.Boot();
  // This 7 is lost on the load below, as the saved money here is 0.
  FlowScene::Score().IncreaseScore(7, false);
  FlowScene::Levels().LoadLevel(0);
  EXPECT_EQ(FlowScene::Score().GameScore()->Value(), 0.0f);
  EXPECT_EQ(FlowScene::Score().LevelScore()->Value(), 0.0f);
}

}  // namespace
