#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PreferenceStore.h"
#include "game/flow/PlayerSettingsData.h"
#include "game/flow/SettingsManager.h"
#include "tests/game/support/FlowScene.h"

using game_testing::FlowScene;
using TolvekCore::Managers::SettingsManager;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;
using TolvekCore::Utility::PlayerSettingsData;

namespace {

struct Settings : ::testing::Test {
  FlowScene scene;
  std::string storePath = scene.Data().File("preferences.json");

  SettingsManager& Boot(engine::PreferenceStore& store) {
    scene.Boot();
    auto* settings = TolvekCore::Helpers::Singleton::Get<SettingsManager>();
    settings->preferences = &store;
    return *settings;
  }
};

TEST_F(Settings, FirstReadCreatesEveryKeyEnabled) {
  engine::PreferenceStore store(storePath);
  SettingsManager& settings = Boot(store);
  settings.SetButtonStatusOnInitialize();
  EXPECT_FALSE(settings.SoundDisabled());
  EXPECT_FALSE(settings.MusicDisabled());
  EXPECT_FALSE(settings.HapticDisabled());
  for (const char* key : {PlayerSettingsData::SoundKey, PlayerSettingsData::MusicKey,
                          PlayerSettingsData::HapticKey}) {
    EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt(key, 7), 0) << key;
  }
}

TEST_F(Settings, TogglesPersistAcrossARestart) {
  {
    engine::PreferenceStore store(storePath);
    SettingsManager& settings = Boot(store);
    settings.SetButtonStatusOnInitialize();
    int heard = 0;
    settings.OnSoundButtonClicked.Add([&] { ++heard; });
    settings.SoundButtonClicked();
    settings.SoundButtonClicked();
    settings.MusicButtonClicked();
    settings.UIHapticButtonClicked();
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(settings.SoundDisabled());
  }
  engine::PreferenceStore restarted(storePath);
  PlayerSettingsData reread(restarted);
  EXPECT_FALSE(reread.SoundDisabled());
  EXPECT_TRUE(reread.MusicDisabled());
  EXPECT_TRUE(reread.HapticDisabled());
}

TEST_F(Settings, ClosingTheWindowReturnsToThePausedState) {
  engine::PreferenceStore store(storePath);
  SettingsManager& settings = Boot(store);
  engine::GameObject* panel = scene.world.CreateObject("panel");
  settings.panel = panel;
  EXPECT_EQ(GameStateHandler::Instance()->CurrentState(), GameState::Init);
  GameStateHandler::Instance()->ChangeGameState(GameState::Paused);
  settings.OpenWindow();
  EXPECT_TRUE(panel->ActiveSelf());
  settings.ExitButtonClicked();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(GameStateHandler::Instance()->CurrentState(), GameState::Init);
  EXPECT_EQ(GameStateHandler::Instance()->PreviousState(), GameState::Paused);
}

}  // namespace
