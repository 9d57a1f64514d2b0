#pragma once
// The screen overlay's manager: shows and hides the in-game, win and game-over panels and the
// tutorial hint, writes the level and score labels, turns the next, restart, settings and haptic
// buttons' clicks into its own event lists, and keeps the score labels in step with the money
// variables. It decides nothing: the bindings call it when levels load, are won or are lost.
//
// The settings manager and the fader live outside the UI's template; when not authored they are
// found in the instance registry when the manager is constructed.
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/FloatVariable.h"
#include "game/core/ManagerEvent.h"
#include "game/flow/FaderOwner.h"
#include "game/flow/SettingsManager.h"

namespace TolvekCore::Managers {

class BaseUIManager : public FaderOwner {
 public:
  // The haptic button's tint while haptics are off, and while they are on.
  static constexpr engine::Color kHapticOffTint{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr engine::Color kHapticOnTint{1.0f, 1.0f, 1.0f, 1.0f};

  // Texts.
  std::string prefixLevelText;
  engine::Handle<engine::ui::Text> levelNumberText;
  engine::Handle<engine::ui::Text> gameScoreText;
  engine::Handle<engine::ui::Text> levelScoreText;
  // Scene objects.
  engine::Handle<engine::GameObject> InGameUI;
  engine::Handle<engine::GameObject> winPanel;
  engine::Handle<engine::GameObject> gameOverPanel;
  engine::Handle<engine::GameObject> tutorialObj;
  engine::Handle<SettingsManager> settingsManager;
  engine::Handle<Utility::Fader> fader;
  // Buttons; the settings and haptic buttons may be absent.
  engine::Handle<engine::ui::Button> nextLevelButton;
  engine::Handle<engine::ui::Button> restartButton;
  engine::Handle<engine::ui::Button> settingsButton;
  engine::Handle<engine::ui::Button> hapticButton;
  engine::AssetRef<EventSystemHandler::FloatVariable> gameScore;
  engine::AssetRef<EventSystemHandler::FloatVariable> levelScore;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("prefixLevelText", prefixLevelText);
    v("levelNumberText", levelNumberText);
    v("gameScoreText", gameScoreText);
    v("levelScoreText", levelScoreText);
    v("InGameUI", InGameUI);
    v("winPanel", winPanel);
    v("gameOverPanel", gameOverPanel);
    v("tutorialObj", tutorialObj);
    v("settingsManager", settingsManager);
    v("fader", fader);
    v("nextLevelButton", nextLevelButton);
    v("restartButton", restartButton);
    v("settingsButton", settingsButton);
    v("hapticButton", hapticButton);
    v("gameScore", gameScore);
    v("levelScore", levelScore);
  }

  ManagerEvent<> OnNextButtonClicked{"OnNextButtonClicked"};
  ManagerEvent<> OnRestartButtonClicked{"OnRestartButtonClicked"};
  ManagerEvent<> OnWinCase{"OnWinCase"};
  ManagerEvent<> OnFailCase{"OnFailCase"};
  ManagerEvent<> OnSettingOpen{"OnSettingOpen"};
  ManagerEvent<> OnHapticButtonClicked{"OnHapticButtonClicked"};

  // The largest whole number not above `value`, in plain digits: 57.9 is "57", -0.5 is "-1".
  static std::string WholeNumberText(float value);

  Utility::Fader* GetFader() const override { return fader.Get(); }

  void Construct() override;
  void OnDisable() override;

  virtual void ShowInGameUI();
  void HideInGameUI();
  void ShowWinCase();
  // The in-game panel keeps its state.
  void ShowFailCase();
  void OpenSettings();
  void FireOnSettingOpen() { OnSettingOpen.Invoke(); }
  void NextLevelButtonAction() { OnNextButtonClicked.Invoke(); }
  void RestartButtonAction() { OnRestartButtonClicked.Invoke(); }
  // The click's listeners flip the setting first, so the tint shows the new state.
  void SwitchHaptic();
  void SwitchHapticColor();
  void SetTutorialStatus(bool status);
  void SetLevelText(const std::string& text);
  virtual void SetGameScoreText(const std::string& score);
  virtual void SetLevelScoreText(const std::string& score);

 private:
  void GameScoreOnValueChanged();
  void LevelScoreOnValueChanged();
};

}  // namespace TolvekCore::Managers
