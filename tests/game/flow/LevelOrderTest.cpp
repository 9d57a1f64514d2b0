/*
 * Checks which level is loaded next and what a load does to the running game. Levels come from an
 * ordered list, then from a random list if there is one, or else from a draw that leaves out the
 * tutorial levels. Most tests boot a scene with chosen list sizes, win or load their way forward,
 * and compare the recorded load lines, which name the list and the index.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Random.h"
#include "engine/tween/TweenSystem.h"
#include "tests/game/support/FlowScene.h"
#include "tests/game/support/TraceRecorder.h"

using game_testing::FlowScene;
using game_testing::LevelOrder;
using game_testing::TraceRecorder;
using Lines = std::vector<std::string>;

namespace {

// Wins the current level and plays the level change to the next load.
void WinAndContinue(FlowScene& scene) {
  FlowScene::CurrentLevel().FireLevelWinStartedCase();
  FlowScene::Game().NextLevelButtonClicked();
  // The load comes on the 60th frame after the click; one more lets the new level run a frame
  // before the next win.
  scene.RunFrames(61);
}

TEST(LevelOrder, OrderedListThenTheRandomListInALoop) {
  FlowScene scene(LevelOrder{.ordered = 3, .random = 2});
  TraceRecorder trace;
  scene.Boot();
  // Six wins after the boot's load make seven loads: 0, 1, 2 from the ordered list, then 0, 1, 0,
  // 1 from the random one. LevelNumber counts the six wins and does not restart with the second
  // list.
  for (int i = 0; i < 6; ++i) WinAndContinue(scene);
  EXPECT_EQ(trace.Starting("level"),
            (Lines{"level levelList 0", "level levelList 1", "level levelList 2",
                   "level randomLevelList 0", "level randomLevelList 1", "level randomLevelList 0",
                   "level randomLevelList 1"}));
  EXPECT_TRUE(FlowScene::Game().GetCoreSaveData()->IsRandom);
  EXPECT_EQ(FlowScene::Game().GetCoreSaveData()->LevelNumber, 6);
}

TEST(LevelOrder, WithoutARandomListTheDrawSkipsTheTutorialLevels) {
  // A fixed seed makes the draws the same on every run.
  engine::Random::Shared().InitState(5);
  FlowScene scene(LevelOrder{.ordered = 10, .tutorialLevelCount = 3});
  scene.Boot();
  std::set<int> drawn;
  for (int i = 0; i < 300; ++i) drawn.insert(FlowScene::Levels().RandomizeLevelIndex());
  // The set is sorted, so its ends are the lowest and highest index drawn: 3 follows the tutorial
  // levels 0 to 2, and 9 is the last of ten.
  EXPECT_EQ(*drawn.begin(), 3);
  EXPECT_EQ(*drawn.rbegin(), 9);
}

TEST(LevelOrder, RandomListWrapsAtItsEnd) {
  FlowScene scene(LevelOrder{.ordered = 1, .random = 3});
  scene.Boot();
  // Index 2 is the last of three, so the next one wraps to 0. The call also stores the result in
  // CurrentLevelIndex, besides returning it.
  FlowScene::Levels().CurrentLevelIndex = 2;
  EXPECT_EQ(FlowScene::Levels().RandomizeLevelIndex(), 0);
  EXPECT_EQ(FlowScene::Levels().CurrentLevelIndex, 0);
}

TEST(LevelOrder, SavedIndicesOutsideTheListPlayItsNearestEnd) {
  FlowScene scene(LevelOrder{.ordered = 3});
  TraceRecorder trace;
  scene.Boot();
  // With three levels, 8 is held to 2 and -4 to 0.
  FlowScene::Levels().LoadLevel(8);
  FlowScene::Levels().LoadLevel(-4);
  EXPECT_EQ(trace.Starting("level"),
            (Lines{"level levelList 0", "level levelList 2", "level levelList 0"}));
}

TEST(LevelOrder, RecentLevelsQueueKeepsTheLastDistinctLoads) {
  struct Case {
    int count;
    std::vector<int> loads;
    std::deque<int> expected;
  };
  // With room for three, loads 0, 4, 5, 6, 7 leave 5, 6, 7. A repeated 4 is neither added again
  // nor moved to the end, so 0, 4, 5 stays as it is. A count of 0 keeps the queue empty.
  for (const Case& c :
       {Case{3, {4, 5, 6, 7}, {5, 6, 7}}, Case{3, {4, 5, 4}, {0, 4, 5}}, Case{0, {1, 2}, {}}}) {
    FlowScene scene(LevelOrder{.ordered = 10, .previousLevelCount = c.count});
    scene.Boot();  // loads level 0
    for (int index : c.loads) FlowScene::Levels().LoadLevel(index);
    EXPECT_EQ(FlowScene::Levels().PreviousLevelList(), c.expected) << c.count;
  }
}

TEST(LevelOrder, SpecificLevelIsPlayedEveryTime) {
  FlowScene scene(LevelOrder{.ordered = 3});
  TraceRecorder trace;
  scene.Boot();
  // Set after Boot, so the first load still follows the normal order and only the later ones use
  // the fixed index 1.
  FlowScene::Levels().playSpecificLevel = true;
  FlowScene::Levels().levelToPlay = 1;
  WinAndContinue(scene);
  WinAndContinue(scene);
  EXPECT_EQ(trace.Starting("level"),
            (Lines{"level levelList 0", "level levelList 1", "level levelList 1"}));
}

TEST(LevelOrder, NoNextLevelAfterTheLast) {
  FlowScene scene(LevelOrder{.ordered = 2});
  scene.Boot();
  // Every load takes the index from the core record again, so only the index set last counts.
  FlowScene::Levels().CurrentLevelIndex = 1;
  try {
    FlowScene::Levels().LoadNextLevel();
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "There is no next level.");
  }
}

TEST(LevelOrder, LoadReplacesTheLevelAndReturnsTheStateToInit) {
  FlowScene scene(LevelOrder{.ordered = 2});
  TraceRecorder trace;
  scene.Boot();
  engine::GameObject* first = FlowScene::Levels().CurrentLevel();
  // Leaves Init first, so that the return to it during the load shows up as a state change.
  TolvekCore::Utility::GameStateHandler::Instance()->ChangeGameState(
      TolvekCore::Utility::GameState::InGame);
  FlowScene::Levels().LoadLevel(1);
  EXPECT_EQ(trace.Starting("state"), (Lines{"state -1>0", "state 0>1", "state 1>0"}));
  scene.RunFrames(1);
  EXPECT_EQ(scene.world.FindFirstObjectOfType<TolvekGame::InGame::Level>()->GetGameObject().Name(),
            "Level1");
  // Compares addresses only; the old level may already be destroyed and must not be dereferenced.
  EXPECT_NE(FlowScene::Levels().CurrentLevel(), first);
}

TEST(LevelOrder, LoadKillsRunningTweensWithoutCompletingThem) {
  FlowScene scene(LevelOrder{.ordered = 2});
  scene.Boot();
  EXPECT_GE(engine::TweenSystem::Current().TweenCapacity(), 1000);
  EXPECT_GE(engine::TweenSystem::Current().SequenceCapacity(), 500);
  float value = 0.0f;
  engine::TweenSystem::Current().To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; });
  scene.RunFrames(2);
  const float before = value;
  FlowScene::Levels().LoadLevel(1);
  scene.RunFrames(120);
  EXPECT_GT(before, 0.0f);
  // Equality rules out two other outcomes: a completed tween would have jumped to its end value,
  // and a surviving one would have moved on during the 120 frames.
  EXPECT_EQ(value, before);
}

}  // namespace
