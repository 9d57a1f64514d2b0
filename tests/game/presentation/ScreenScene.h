/*
 * Extends the flow scene so that a test can boot a whole UI and reach its parts through public
 * pointers. BootScreen edits the list of managers before the base class boots from it, and the
 * blueprints in that list fill in the pointers when they are built. Until then the pointers are
 * null, so a test calls BootScreen once before using them. The options leave out the fader or the
 * settings manager, to test the UI without them.
 */
#pragma once
// The flow scene with a UI manager built in code: an in-game panel (level and money labels, the
// settings and haptic buttons), win and fail panels with their buttons, the upgrade group, a
// settings window, and a fader beside them in the scene (found through the instance registry).
#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/Fader.h"
#include "game/flow/SettingsManager.h"
#include "game/presentation/UIManager.h"
#include "tests/game/support/FlowScene.h"

namespace game_testing {

struct ScreenOptions {
  bool withFader = true;
  bool withSettings = true;
};

class ScreenScene : public FlowScene {
 public:
  using UIManager = TolvekGame::Managers::UIManager;
  using SettingsManager = TolvekCore::Managers::SettingsManager;
  using GameState = TolvekCore::Utility::GameState;

  explicit ScreenScene(ScreenOptions options = {}) : _options(options) {}

  void BootScreen() {
    auto& managers = Container().initializeInitialManagers;
    if (_options.withSettings) {
      // Slot 3 is the settings manager's place in the list. It is replaced in place so the
      // managers keep their order; a change to the base scene's list has to be followed here.
      managers[3] =
          TolvekCore::Blueprint::Of<SettingsManager>("SettingsManager", [this](SettingsManager& m) {
            // The manager keeps its settings in this scene's own store, so a test can inspect or
            // prepare them.
            m.preferences = &preferences;
            m.panel = Child(m.GetGameObject(), "SettingsPanel");
          });
    } else {
      managers.erase(managers.begin() + 3);
    }
    // The UI goes at the end, because BuildScreen reads the score manager's values and that
    // manager has to exist by then.
    managers.push_back(
        TolvekCore::Blueprint("UI", [this](engine::GameObject& root) { BuildScreen(root); }));
    Boot([this](TolvekCore::Managers::ManagerConstructor&) {
      if (!_options.withFader) return;
      engine::GameObject* cover = world.CreateObject("Fader");
      // The image and the canvas group are added before the fader, so it finds them on its object
      // when it starts.
      cover->AddComponent<engine::ui::Image>();
      cover->AddComponent<engine::ui::CanvasGroup>();
      fader = cover->AddComponent<TolvekCore::Utility::Fader>();
      // One fade lasts 0.4 + 0.2 + 0.4 = 1 s, or 60 frames at 60 per second.
      fader->fadeInDuration = 0.4f;
      fader->waitDuration = 0.2f;
      fader->fadeOutDuration = 0.4f;
    });
  }

  static GameState State() {
    return TolvekCore::Utility::GameStateHandler::Instance()->CurrentState();
  }

  engine::PreferenceStore preferences{Data().File("preferences.json")};
  // Stays null when withFader is off.
  TolvekCore::Utility::Fader* fader = nullptr;
  UIManager* ui = nullptr;
  engine::GameObject* inGame = nullptr;
  engine::GameObject* win = nullptr;
  engine::GameObject* fail = nullptr;
  engine::GameObject* upgrades = nullptr;
  engine::ui::Text* level = nullptr;
  engine::ui::Text* money = nullptr;
  engine::ui::Text* levelMoney = nullptr;
  engine::ui::Button* next = nullptr;
  engine::ui::Button* restart = nullptr;
  engine::ui::Button* settings = nullptr;
  engine::ui::Button* haptic = nullptr;
  engine::ui::Image* hapticImage = nullptr;

 private:
  // Makes the objects first and then wires them into the UI manager, keeping the same pointers in
  // this class so tests and manager look at the same objects.
  void BuildScreen(engine::GameObject& root) {
    root.AddComponent<engine::ui::Canvas>();
    ui = root.AddComponent<UIManager>();
    inGame = Child(root, "InGame");
    win = Child(root, "Win");
    fail = Child(root, "Fail");
    upgrades = Child(root, "Upgrades");
    level = AddLabel(*inGame, "Level");
    money = AddLabel(*inGame, "Money");
    levelMoney = AddLabel(*win, "Earned");
    settings = AddButton(*inGame, "Settings");
    haptic = AddButton(*inGame, "Haptic");
    // Works because AddButton puts an image on each button's object.
    hapticImage = haptic->GetComponent<engine::ui::Image>();
    next = AddButton(*win, "Next");
    restart = AddButton(*fail, "Restart");
    ui->prefixLevelText = "LEVEL ";
    ui->levelNumberText = level;
    ui->gameScoreText = money;
    ui->levelScoreText = levelMoney;
    ui->InGameUI = inGame;
    ui->winPanel = win;
    ui->gameOverPanel = fail;
    ui->nextLevelButton = next;
    ui->restartButton = restart;
    ui->settingsButton = settings;
    ui->hapticButton = haptic;
    ui->upgradeButtonParent = upgrades;
    // Hands over the score manager's own values, so a score set in a test reaches the labels
    // through the manager.
    ui->gameScore = Score().GameScore();
    ui->levelScore = Score().LevelScore();
  }

  static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    return parent.GetWorld().CreateObject(name, &parent.GetTransform());
  }

  // Labels take no touches.
  static engine::ui::Text* AddLabel(engine::GameObject& parent, const std::string& name) {
    auto* label = Child(parent, name)->AddComponent<engine::ui::Text>();
    label->raycastTarget = false;
    return label;
  }

  engine::ui::Button* AddButton(engine::GameObject& parent, const std::string& name) {
    // Side by side along the top, clear of where the level's first tap lands.
    engine::GameObject* object = Child(parent, name);
    // The counter runs across all panels, so buttons on different panels do not overlap either.
    // They go to x = 100, 250, 400 and 550 in the order they are added, and with a width of 140
    // that leaves a gap of 10.
    object->AddComponent<engine::ui::RectTransform>()->Place(
        {0.0f, 0.0f}, {100.0f + 150.0f * static_cast<float>(_placed++), 100.0f}, {140, 140});
    object->AddComponent<engine::ui::Image>();
    return object->AddComponent<engine::ui::Button>();
  }

  ScreenOptions _options;
  int _placed = 0;
};

}  // namespace game_testing
