/*
 * Checks the sound, music and haptic switches from click to stored preference, and the window that
 * shows them. Each test points the settings manager at a preference store in the scene's data
 * folder, then calls SetButtonStatusOnInitialize where it needs the stored values read. Clicks
 * flip a stored "disabled" value, which the tests read back from the store or through a fresh
 * PlayerSettingsData. Opening and closing the window is checked against the panel's active flag
 * and the game state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/flow/PlayerSettingsData.h"
#include "game/flow/SettingsManager.h"
#include "game/wiring/GameScene.h"
#include "tests/game/support/FlowScene.h"

using game_testing::FlowScene;
using TolvekCore::Managers::SettingsManager;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;
using TolvekCore::Utility::PlayerSettingsData;

namespace {

struct Settings : ::testing::Test {
  FlowScene scene;
  // Declared after scene because its initializer asks the scene for the folder; swapping the two
  // would use scene before it is constructed.
  std::string storePath = scene.Data().File("preferences.json");

  // Boots first, because the manager is fetched from the singletons afterwards. The manager keeps
  // only a pointer to the store, so the store has to outlive its use.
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
    // The fallback of 7 tells a stored 0 from a missing key. The stored value means "disabled", so
    // 0 is an enabled switch.
    EXPECT_EQ(store.GetInt(key, 7), 0) << key;
  }
}

TEST_F(Settings, TogglesPersistAcrossARestart) {
  {
    // The block ends this store's life before a second one opens the same path, so the values read
    // afterwards come from the file.
    engine::PreferenceStore store(storePath);
    SettingsManager& settings = Boot(store);
    settings.SetButtonStatusOnInitialize();
    int heard = 0;
    settings.OnSoundButtonClicked.Add([&] { ++heard; });
    // Two clicks turn sound off and on again, raising the event each time; music and haptic get a
    // single click and stay disabled.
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

// A switch button of the settings window: an image that shows the state, a label and the button.
struct SwitchView {
  engine::ui::Button* button;
  engine::ui::Text* label;
  engine::ui::Image* image;
};

// The image shares the button's object and the label sits on a child. The manager is handed just
// the button and the label, yet the image's colour is expected to follow the switch.
SwitchView MakeSwitch(engine::World& world, const char* name) {
  engine::GameObject* object = world.CreateObject(name);
  auto* image = object->AddComponent<engine::ui::Image>();
  auto* button = object->AddComponent<engine::ui::Button>();
  auto* label =
      world.CreateObject("Label", &object->GetTransform())->AddComponent<engine::ui::Text>();
  return {button, label, image};
}

TEST(SettingsWindow, ShowsEachSwitchAndItsButtonsToggleIt) {
  // The flow scene, with a settings manager whose window is authored: three switch buttons with
  // their labels, and an exit button.
  auto container = TolvekGame::MakeManagerContainer(game_testing::FlowSetup({1, 0}));
  game_testing::BootScene scene(container);
  SwitchView sound = MakeSwitch(scene.world, "Sound");
  SwitchView music = MakeSwitch(scene.world, "Music");
  SwitchView haptic = MakeSwitch(scene.world, "Haptic");
  engine::GameObject* panel = scene.world.CreateObject("panel");
  auto* exit = panel->AddComponent<engine::ui::Button>();
  engine::PreferenceStore store(scene.Data().File("preferences.json"));
  PlayerSettingsData(store).SetMusicDisabled(true);  // saved by an earlier run
  // The manager's blueprint is replaced before Boot, while the container still only describes what
  // to build.
  for (TolvekCore::Blueprint& manager : container->initializeInitialManagers) {
    if (manager.Name() != "SettingsManager") continue;
    // The setup captures the locals by reference, so the buttons, panel and store must still exist
    // when it runs.
    manager =
        TolvekCore::Blueprint::Of<SettingsManager>("SettingsManager", [&](SettingsManager& m) {
          m.preferences = &store;
          m.panel = panel;
          m.soundButton = sound.button;
          m.soundButtonText = sound.label;
          m.musicButton = music.button;
          m.musicButtonText = music.label;
          m.hapticButton = haptic.button;
          m.hapticButtonText = haptic.label;
          m.exitButton = exit;
        });
  }
  scene.Boot();
  SettingsManager& settings = *TolvekCore::Helpers::Singleton::Get<SettingsManager>();
  // A disabled setting shows CLOSED with closeImg, an enabled one OPEN with openImg; music is the
  // disabled one here.
  settings.SetButtonStatusOnInitialize();
  EXPECT_EQ(sound.label->text, "OPEN");
  EXPECT_EQ(music.label->text, "CLOSED");
  EXPECT_EQ(haptic.label->text, "OPEN");
  EXPECT_EQ(music.image->color, settings.closeImg);
  EXPECT_EQ(sound.image->color, settings.openImg);

  sound.button->OnClick.Invoke();
  music.button->OnClick.Invoke();
  EXPECT_EQ(sound.label->text, "CLOSED");
  EXPECT_EQ(sound.image->color, settings.closeImg);
  EXPECT_EQ(music.label->text, "OPEN");
  // Read through new PlayerSettingsData objects, which shows that the clicks reached the store and
  // not just the labels.
  EXPECT_TRUE(PlayerSettingsData(store).SoundDisabled());
  EXPECT_FALSE(PlayerSettingsData(store).MusicDisabled());

  settings.OpenWindow();
  exit->OnClick.Invoke();
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(Settings, ClosingTheWindowReturnsToThePausedState) {
  engine::PreferenceStore store(storePath);
  SettingsManager& settings = Boot(store);
  engine::GameObject* panel = scene.world.CreateObject("panel");
  settings.panel = panel;
  EXPECT_EQ(GameStateHandler::Instance()->CurrentState(), GameState::Init);
  // Gives the handler a history of Init, then Paused. After the window closes the two have changed
  // places: Init is current and Paused is previous.
  GameStateHandler::Instance()->ChangeGameState(GameState::Paused);
  settings.OpenWindow();
  EXPECT_TRUE(panel->ActiveSelf());
  settings.ExitButtonClicked();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(GameStateHandler::Instance()->CurrentState(), GameState::Init);
  EXPECT_EQ(GameStateHandler::Instance()->PreviousState(), GameState::Paused);
}

}  // namespace
