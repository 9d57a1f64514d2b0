// The UI manager under the game's bindings: labels, panels by outcome, the haptic tint, the
// upgrade group by state, the settings pause and the fader that a level change waits for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "game/flow/PlayerSettingsData.h"
#include "game/presentation/HapticManager.h"
#include "tests/game/presentation/ScreenScene.h"
#include "tests/game/support/TraceRecorder.h"

using game_testing::ScreenScene;
using TolvekCore::Managers::BaseUIManager;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

namespace {

void ChangeState(GameState state) {
  GameStateHandler::Instance()->ChangeGameState(state);
}

// Runs two frames, one for the press and one for the release, so the game sees them as separate
// frames of input and a caller's frame count moves on by two.
void Tap(ScreenScene& scene, float x, float y) {
  const std::vector<engine::InputEvent> down{{0, engine::InputEventType::Down, x, y}};
  const std::vector<engine::InputEvent> up{{0, engine::InputEventType::Up, x, y}};
  scene.world.GetInput().BeginFrame(down);
  scene.world.RunFrame(game_testing::kFrame);
  scene.world.GetInput().BeginFrame(up);
  scene.world.RunFrame(game_testing::kFrame);
}

// Errors logged while the recorder lives.
struct ErrorLog {
  // The sink holds a pointer to this object, so a recorder must stay where it was built. Messages
  // below the error level are dropped, which lets tests compare the whole list with exactly the
  // errors they expect.
  ErrorLog() {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
      if (level == engine::LogLevel::Error) lines.emplace_back(text);
    });
  }
  ~ErrorLog() {
    // The sink is detached here because it would otherwise go on writing into a destroyed list.
    engine::Log::SetSink(nullptr);
    engine::Log::SetEnabled(false);
  }
  std::vector<std::string> lines;
};

TEST(UIManager, MoneyShowsTheWholeNumberBelowIt) {
  struct Case {
    float value;
    const char* shown;
  };
  // The text is the floor, not the value cut at the point: -0.5 gives -1 where cutting would give
  // 0. Negative zero must not show a sign, and 1e12 is beyond a 32-bit integer, its nearest float
  // being 999999995904.
  for (const Case& c : {Case{57.9f, "57"}, Case{-0.5f, "-1"}, Case{0.0f, "0"}, Case{-0.0f, "0"},
                        Case{-3.0f, "-3"}, Case{1e9f, "1000000000"}, Case{1e12f, "999999995904"}}) {
    EXPECT_EQ(BaseUIManager::WholeNumberText(c.value), c.shown) << c.value;
  }
  ScreenScene scene;
  scene.BootScreen();
  // The score and the level score each drive a label of their own, and both labels change at once,
  // without a frame being run.
  ScreenScene::Score().SetScore(57.9f);
  EXPECT_EQ(scene.money->text, "57");
  ScreenScene::Score().SetLevelScore(-0.5f);
  EXPECT_EQ(scene.levelMoney->text, "-1");
}

TEST(UIManager, BootAndLevelLoadsWriteTheLevelAndTheSavedMoney) {
  ScreenScene scene;
  scene.BootScreen();
  EXPECT_EQ(scene.level->text, "LEVEL 1");
  EXPECT_EQ(scene.money->text, "0");
  ScreenScene::Score().SetScore(12.5f);
  ScreenScene::Game().OnLevelWinStarted.Invoke();  // saves the money and advances the number
  ScreenScene::Game().NextLevelButtonClicked();
  // Thirty frames outlast the 24 of the fade-in that the level load waits for, so the labels are
  // read after the new level has written them. The saved 12.5 then shows as 12.
  scene.RunFrames(30);
  EXPECT_EQ(scene.level->text, "LEVEL 2");
  EXPECT_EQ(scene.money->text, "12");
}

TEST(UIManager, FailKeepsTheInGamePanelAndWinHidesIt) {
  ScreenScene scene;
  scene.BootScreen();
  EXPECT_TRUE(scene.inGame->ActiveSelf());
  EXPECT_FALSE(scene.win->ActiveSelf());
  EXPECT_FALSE(scene.fail->ActiveSelf());

  // The ended events are raised directly, so the panels are tested without playing a level. Fail
  // comes first on purpose: the win that follows must also take down a fail panel that is already
  // open.
  ScreenScene::Game().OnLevelFailEnded.Invoke();
  EXPECT_TRUE(scene.inGame->ActiveSelf());
  EXPECT_TRUE(scene.fail->ActiveSelf());
  EXPECT_FALSE(scene.win->ActiveSelf());

  ScreenScene::Game().OnLevelWinEnded.Invoke();
  EXPECT_FALSE(scene.inGame->ActiveSelf());
  EXPECT_TRUE(scene.win->ActiveSelf());
  EXPECT_FALSE(scene.fail->ActiveSelf());

  // The next load brings the play screen back.
  ScreenScene::Game().NextLevelButtonClicked();
  scene.RunFrames(30);
  EXPECT_TRUE(scene.inGame->ActiveSelf());
  EXPECT_FALSE(scene.win->ActiveSelf());
}

TEST(UIManager, HapticTintShowsTheStateTheClickLeft) {
  ScreenScene scene;
  scene.BootScreen();
  EXPECT_EQ(scene.hapticImage->color, BaseUIManager::kHapticOnTint);
  // The tint is compared after the switch has flipped. A handler that read the setting before
  // changing it would paint the old state and fail on both clicks.
  scene.haptic->OnClick.Invoke();
  EXPECT_TRUE(scene.ui->settingsManager->HapticDisabled());
  EXPECT_EQ(scene.hapticImage->color, BaseUIManager::kHapticOffTint);
  scene.haptic->OnClick.Invoke();
  EXPECT_FALSE(scene.ui->settingsManager->HapticDisabled());
  EXPECT_EQ(scene.hapticImage->color, BaseUIManager::kHapticOnTint);
}

TEST(UIManager, BootTintsTheHapticButtonFromTheSavedSetting) {
  ScreenScene scene;
  // Written to the store before the boot, so the off tint can only come from reading the saved
  // value while the managers start.
  TolvekCore::Utility::PlayerSettingsData(scene.preferences).SetHapticDisabled(true);
  scene.BootScreen();
  EXPECT_TRUE(scene.ui->settingsManager->HapticDisabled());
  EXPECT_EQ(scene.hapticImage->color, BaseUIManager::kHapticOffTint);
  scene.haptic->OnClick.Invoke();
  EXPECT_FALSE(
      TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::HapticManager>()->IsDisable())
      << "the haptic manager follows the switch";
  EXPECT_EQ(scene.hapticImage->color, BaseUIManager::kHapticOnTint);
}

TEST(UIManager, UpgradeGroupShowsInInitAndHidesOnceTheFirstTapStartsPlay) {
  ScreenScene scene;
  scene.BootScreen();
  scene.RunFrames(1);
  ASSERT_EQ(ScreenScene::State(), GameState::Init);
  EXPECT_TRUE(scene.upgrades->ActiveSelf());
  Tap(scene, 540, 1500);
  ASSERT_EQ(ScreenScene::State(), GameState::InGame);
  EXPECT_FALSE(scene.upgrades->ActiveSelf());

  // Pausing and the bonus leave the group as it is, shown or hidden.
  for (bool shown : {false, true}) {
    // Both values are forced in turn because a state that wrongly hides the group would go
    // unnoticed if it were already hidden, and likewise for one that shows it.
    scene.upgrades->SetActive(shown);
    for (GameState state : {GameState::Paused, GameState::Bonus, GameState::Finished}) {
      ChangeState(state);
      EXPECT_EQ(scene.upgrades->ActiveSelf(), shown) << static_cast<int>(state);
    }
  }
  ChangeState(GameState::Init);
  EXPECT_TRUE(scene.upgrades->ActiveSelf());
}

TEST(UIManager, OpeningSettingsPausesAndClosingReturnsToThePreviousState) {
  ScreenScene scene;
  scene.BootScreen();
  scene.RunFrames(1);
  // Play has to be running before the settings open. The state to return to is then InGame, which
  // differs from the Init that a boot leaves.
  Tap(scene, 540, 1500);
  ASSERT_EQ(ScreenScene::State(), GameState::InGame);
  TolvekCore::Managers::SettingsManager* settings = scene.ui->settingsManager.Get();
  EXPECT_FALSE(settings->panel->ActiveSelf());

  scene.settings->OnClick.Invoke();
  EXPECT_EQ(ScreenScene::State(), GameState::Paused);
  EXPECT_TRUE(settings->panel->ActiveSelf());
  scene.settings->OnClick.Invoke();  // again while paused: still paused, nothing remembered twice
  EXPECT_EQ(ScreenScene::State(), GameState::Paused);

  // This is where a second remembering would show: if the repeated click had stored Paused as the
  // previous state, closing would leave the game paused.
  settings->ExitButtonClicked();
  EXPECT_EQ(ScreenScene::State(), GameState::InGame);
  EXPECT_FALSE(settings->panel->ActiveSelf());
}

TEST(UIManager, ALevelChangeWaitsForTheFaderThenUncovers) {
  ScreenScene scene;
  scene.BootScreen();
  ASSERT_NE(scene.ui->GetFader(), nullptr) << "found through the registry";
  // Created after the boot, so the level load of the boot itself is not in the trace and the count
  // of one belongs to the click.
  game_testing::TraceRecorder trace;
  scene.next->OnClick.Invoke();
  EXPECT_TRUE(scene.fader->IsFadeIn());
  // 0.4 s of fade-in is 24 frames: the load comes on the 24th, not before.
  scene.RunFrames(23);
  EXPECT_TRUE(trace.Starting("level").empty());
  EXPECT_GT(scene.fader->Alpha(), 0.9f);
  scene.RunFrames(1);
  EXPECT_EQ(trace.Starting("level").size(), 1u);
  EXPECT_FLOAT_EQ(scene.fader->Alpha(), 1.0f);
  // Then 0.2 s covered and 0.4 s uncovering.
  scene.RunFrames(11);
  EXPECT_FLOAT_EQ(scene.fader->Alpha(), 1.0f);
  // The covered time of 0.2 s is 12 frames. The screen is still opaque after 11 of them, and this
  // twelfth is the first on which the alpha drops.
  scene.RunFrames(1);
  EXPECT_LT(scene.fader->Alpha(), 1.0f);
  // The remaining 24 frames are the whole 0.4 s of uncovering, which makes 60 frames from the
  // click to a clear screen.
  scene.RunFrames(24);
  EXPECT_FALSE(scene.fader->IsFadeIn());
  EXPECT_FLOAT_EQ(scene.fader->Alpha(), 0.0f);
}

TEST(UIManager, WithoutAFaderTheChangeWaitsOneSecondAndTheErrorIsLogged) {
  // The log must exist before the scene boots, since the missing fader is reported during the boot
  // and not when a level change is asked for.
  ErrorLog errors;
  ScreenScene scene({.withFader = false});
  scene.BootScreen();
  EXPECT_EQ(errors.lines, std::vector<std::string>{"Fader not found! From UIManager!"});
  game_testing::TraceRecorder trace;
  scene.restart->OnClick.Invoke();
  // One second is 60 frames, so after 59 nothing may have loaded and the next frame must bring
  // exactly one load.
  scene.RunFrames(59);
  EXPECT_TRUE(trace.Starting("level").empty());
  scene.RunFrames(1);
  EXPECT_EQ(trace.Starting("level").size(), 1u);
}

TEST(UIManager, WithoutASettingsManagerTheSettingsButtonOnlyLogs) {
  ScreenScene scene({.withSettings = false});
  scene.BootScreen();
  // Started after the boot to leave out anything logged there. Two buttons are clicked but a
  // single line is expected, so one of the clicks has to pass without an error.
  ErrorLog errors;
  game_testing::TraceRecorder trace;
  scene.settings->OnClick.Invoke();
  scene.haptic->OnClick.Invoke();
  EXPECT_EQ(errors.lines, std::vector<std::string>{"Settings doesn't in the ui and inspector"});
  EXPECT_EQ(trace.Starting("event OnSettingOpen").size(), 0u);
  EXPECT_EQ(ScreenScene::State(), GameState::Init);
  EXPECT_EQ(scene.hapticImage->color, BaseUIManager::kHapticOnTint);
}

}  // namespace
