/*
 * Connects buttons and score variables to the overlay. Construct looks up managers that were not
 * authored, then subscribes to clicks and value changes. Clicks and the win and fail calls raise
 * events for outside listeners, while a score change passes through WholeNumberText into its
 * label. Panels, labels and buttons may be left empty; the code that uses them skips empty ones.
 */
#include "game/presentation/BaseUIManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/Singleton.h"

namespace TolvekCore::Managers {

using Helpers::Singleton;

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

std::string BaseUIManager::WholeNumberText(float value) {
  // Adding 0 turns a negative zero into 0.
  const double whole = std::floor(static_cast<double>(value)) + 0.0;
  // NaN and infinity pass through floor unchanged and would print as words, so they are shown as
  // 0.
  if (!std::isfinite(whole)) return "0";
  // The largest float is about 3.4e38, which is 39 digits, so a sign and the terminator still fit.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

void BaseUIManager::Construct() {
  if (!settingsManager) settingsManager = Singleton::Get<SettingsManager>();
  if (!fader) fader = Singleton::Get<Utility::Fader>();
  // A missing fader is only logged; the buttons and scores below are still bound, and GetFader()
  // returns null.
  if (!fader) engine::Log::Error("UIManager", "Fader not found! From UIManager!");

  if (nextLevelButton) nextLevelButton->OnClick.Add(this, &BaseUIManager::NextLevelButtonAction);
  if (restartButton) restartButton->OnClick.Add(this, &BaseUIManager::RestartButtonAction);
  if (settingsButton) settingsButton->OnClick.Add(this, &BaseUIManager::OpenSettings);
  if (hapticButton) hapticButton->OnClick.Add(this, &BaseUIManager::SwitchHaptic);

  if (gameScore) gameScore->OnValueChanged.Add(this, &BaseUIManager::GameScoreOnValueChanged);
  if (levelScore) levelScore->OnValueChanged.Add(this, &BaseUIManager::LevelScoreOnValueChanged);
}

void BaseUIManager::OnDisable() {
  // The score variables are assets that others may listen to, so only this object's own handlers
  // are taken off, while the manager's own events below are emptied completely.
  if (gameScore) gameScore->OnValueChanged.Remove(this, &BaseUIManager::GameScoreOnValueChanged);
  if (levelScore) {
    levelScore->OnValueChanged.Remove(this, &BaseUIManager::LevelScoreOnValueChanged);
  }
  OnNextButtonClicked.RemoveAll();
  OnRestartButtonClicked.RemoveAll();
  OnWinCase.RemoveAll();
  OnFailCase.RemoveAll();
  OnSettingOpen.RemoveAll();
  OnHapticButtonClicked.RemoveAll();
}

void BaseUIManager::ShowInGameUI() {
  SetActive(InGameUI, true);
  SetActive(winPanel, false);
  SetActive(gameOverPanel, false);
}

void BaseUIManager::HideInGameUI() {
  SetActive(InGameUI, false);
}

void BaseUIManager::ShowWinCase() {
  // Listeners run before the panels are switched, so what they do to these three panels is
  // overwritten below.
  OnWinCase.Invoke();
  SetActive(InGameUI, false);
  SetActive(winPanel, true);
  SetActive(gameOverPanel, false);
}

void BaseUIManager::ShowFailCase() {
  OnFailCase.Invoke();
  SetActive(gameOverPanel, true);
  SetActive(winPanel, false);
}

void BaseUIManager::OpenSettings() {
  // Without a settings manager the event is not raised either, so listeners are not told of a
  // window that did not open.
  if (!settingsManager) {
    engine::Log::Error("UIManager", "Settings doesn't in the ui and inspector");
    return;
  }
  OnSettingOpen.Invoke();
  settingsManager->OpenWindow();
}

void BaseUIManager::SwitchHaptic() {
  OnHapticButtonClicked.Invoke();
  SwitchHapticColor();
}

// Takes the tint from the stored setting instead of toggling it, so repeated calls give the same
// result.
void BaseUIManager::SwitchHapticColor() {
  if (!settingsManager || !hapticButton) return;
  if (auto* image = hapticButton->GetComponent<engine::ui::Image>()) {
    image->color = settingsManager->HapticDisabled() ? kHapticOffTint : kHapticOnTint;
  }
}

void BaseUIManager::SetTutorialStatus(bool status) {
  SetActive(tutorialObj, status);
}

void BaseUIManager::SetLevelText(const std::string& text) {
  // No separator is added: the prefix "Level" with the text "3" reads "Level3", so a space must be
  // part of the prefix.
  SetText(levelNumberText, prefixLevelText + text);
}

void BaseUIManager::SetGameScoreText(const std::string& score) {
  SetText(gameScoreText, score);
}

void BaseUIManager::SetLevelScoreText(const std::string& score) {
  SetText(levelScoreText, score);
}

// Construct adds this handler only when gameScore is set, hence no check here. The text goes
// through the virtual setter, so a subclass can change how it is shown.
void BaseUIManager::GameScoreOnValueChanged() {
  SetGameScoreText(WholeNumberText(gameScore->Value()));
}

void BaseUIManager::LevelScoreOnValueChanged() {
  SetLevelScoreText(WholeNumberText(levelScore->Value()));
}

}  // namespace TolvekCore::Managers
