/*
 * Drives a single level through its life: its announcements, the first tap that starts play, the
 * win by key, the money set at the bonus end, and the end of its message subscription. Input is
 * fed to the world as event lists, one per frame, and the results are read from the game state,
 * the scores and the recorded trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/messages/BonusMessages.h"
#include "tests/game/support/FlowScene.h"
#include "tests/game/support/TraceRecorder.h"

using game_testing::FlowScene;
using game_testing::TraceRecorder;
using ReactiveSystem::ReactiveMessageHelper;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;
using Lines = std::vector<std::string>;

namespace {

void RunFrameWith(FlowScene& scene, std::vector<engine::InputEvent> events) {
  // The events must be handed over before the frame runs, because the level reads its input during
  // that frame.
  scene.world.GetInput().BeginFrame(events);
  scene.world.RunFrame(game_testing::kFrame);
}

void Tap(FlowScene& scene) {
  // Press and release go into separate frames, so the world sees the touch begin in one and end in
  // the next.
  RunFrameWith(scene, {engine::InputEvent{0, engine::InputEventType::Down, 540, 1500}});
  RunFrameWith(scene, {engine::InputEvent{0, engine::InputEventType::Up, 540, 1500}});
}

GameState State() {
  return GameStateHandler::Instance()->CurrentState();
}

TEST(Level, AnnouncesItsCreationThenItsStart) {
  FlowScene scene;
  TraceRecorder trace;
  scene.Boot();
  scene.RunFrames(1);
  EXPECT_EQ(trace.Starting("message"),
            (Lines{"message LevelAwakeREvent", "message LevelPreStartedREvent",
                   "message LevelStartedREvent"}));
}

TEST(Level, FirstTapInInitStartsPlayOnce) {
  FlowScene scene;
  scene.Boot();
  scene.RunFrames(1);
  // Starts after the level's first frame, so the creation and start messages are not part of the
  // lines compared below.
  TraceRecorder trace;
  Tap(scene);
  // The state is InGame by now, so this tap must add nothing to the trace.
  Tap(scene);
  EXPECT_EQ(State(), GameState::InGame);
  EXPECT_TRUE(FlowScene::CurrentLevel().IsFirstTouched);
  // The input manager reports its own first touch of the level before the level starts.
  EXPECT_EQ(trace.lines, (Lines{"event OnFirstTouch", "state 0>1", "message FirstTouchREvent"}));
}

TEST(Level, TapOnAUIElementDoesNotStartTheLevel) {
  FlowScene scene;
  scene.Boot();
  engine::GameObject* canvas = scene.world.CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  engine::GameObject* button = scene.world.CreateObject("UpgradeButton", &canvas->GetTransform());
  // Centred and 4000 units wide and high, which is large enough to lie under the tap at (540,
  // 1500).
  button->AddComponent<engine::ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {4000, 4000});
  button->AddComponent<engine::ui::Image>();
  Tap(scene);
  EXPECT_EQ(State(), GameState::Init);
  // The same tap works once the button is inactive, so it was the button that blocked the first
  // one.
  button->SetActive(false);
  Tap(scene);
  EXPECT_EQ(State(), GameState::InGame);
}

TEST(Level, TapOutsideInitDoesNothing) {
  FlowScene scene;
  scene.Boot();
  GameStateHandler::Instance()->ChangeGameState(GameState::Paused);
  Tap(scene);
  EXPECT_EQ(State(), GameState::Paused);
  EXPECT_FALSE(FlowScene::CurrentLevel().IsFirstTouched);
}

TEST(Level, DevelopmentKeyEndsTheBonusAndWins) {
  FlowScene scene;
  scene.Boot();
  scene.RunFrames(1);
  TraceRecorder trace;
  RunFrameWith(scene,
               {engine::InputEvent{0, engine::InputEventType::Key, 0, 0, 0, engine::Key::N}});
  // An assertion that ends the test, because the next lines index into the trace.
  ASSERT_GE(trace.lines.size(), 2u);
  EXPECT_EQ(trace.lines[0], "message BonusEndREvent");
  EXPECT_EQ(trace.lines[1], "event OnLevelWinStarted");
  // The level number went from 0 to 1, so the key led to a complete win and not just to the event.
  EXPECT_EQ(FlowScene::Game().GetCoreSaveData()->LevelNumber, 1);
}

TEST(Level, StaticMoneyRaisesTheMoneyToItsValueAtTheBonusEnd) {
  struct Case {
    float money;
    float expectedMoney;
    float expectedLevelMoney;
  };
  // With a static value of 300, money of 500 is already above it and stays, with no level money.
  // Money of 200 is raised to 300, and the level money becomes the full 300, not the difference of
  // 100.
  for (const Case& c : {Case{500, 500, 0}, Case{200, 300, 300}}) {
    FlowScene scene;
    scene.Boot();
    TolvekGame::InGame::Level& level = FlowScene::CurrentLevel();
    level.staticMoneyOption = true;
    level.moneyValue = 300;
    FlowScene::Score().SetScore(c.money);
    ReactiveMessageHelper::Publish(TolvekGame::InGame::BonusEndREvent{});
    EXPECT_EQ(FlowScene::Score().GameScore()->Value(), c.expectedMoney);
    EXPECT_EQ(FlowScene::Score().LevelScore()->Value(), c.expectedLevelMoney);
  }
}

TEST(Level, ItsBusSubscriptionEndsWithTheLevel) {
  FlowScene scene;
  scene.Boot();
  TolvekGame::InGame::Level& first = FlowScene::CurrentLevel();
  first.staticMoneyOption = true;
  first.moneyValue = 300;
  FlowScene::Levels().LoadLevel(1);
  // The first level had the option on with 300; if it still heard the bus after being replaced,
  // the money would rise from 0 to 300.
  ReactiveMessageHelper::Publish(TolvekGame::InGame::BonusEndREvent{});
  EXPECT_EQ(FlowScene::Score().GameScore()->Value(), 0.0f);
}

}  // namespace
