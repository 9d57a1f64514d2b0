/*
 * Runs the settings window by turning button clicks into stored switch values and events. Each
 * switch has a cached flag that means disabled; a click flips it, redraws the button, writes the
 * store and then raises the event. SetButtonStatusOnInitialize loads the flags from the store and
 * has to run before the first click for the flip to start from the saved state.
 */
#include "game/flow/SettingsManager.h"

#include "engine/storage/Preferences.h"

namespace TolvekCore::Managers {

void SettingsManager::Construct() {
  MakeSingleton<SettingsManager>();
  ListenToButtons(true);
}

void SettingsManager::OnDestroy() {
  ListenToButtons(false);
}

// Adding and removing go through the same list of buttons, so what Construct wires is what
// OnDestroy unwires. A button that is not set is skipped.
void SettingsManager::ListenToButtons(bool listen) {
  auto wire = [this, listen](const engine::Handle<engine::ui::Button>& button,
                             void (SettingsManager::*handler)()) {
    if (!button) return;
    if (listen) {
      button->OnClick.Add(this, handler);
    } else {
      button->OnClick.Remove(this, handler);
    }
  };
  wire(soundButton, &SettingsManager::SoundButtonClicked);
  wire(musicButton, &SettingsManager::MusicButtonClicked);
  wire(hapticButton, &SettingsManager::HapticButtonClicked);
  wire(exitButton, &SettingsManager::ExitButtonClicked);
  wire(exitButton2, &SettingsManager::ExitButtonClicked);
}

// The graphic and the label are checked separately, so a button with only one of them still shows
// its state.
void SettingsManager::ShowSwitch(const engine::Handle<engine::ui::Button>& button,
                                 const engine::Handle<engine::ui::Text>& label,
                                 bool disabled) const {
  if (button && button->targetGraphic) button->targetGraphic->color = disabled ? closeImg : openImg;
  if (label) label->text = disabled ? ClosedLabel : OpenLabel;
}

Utility::PlayerSettingsData SettingsManager::Settings() const {
  return Utility::PlayerSettingsData(preferences ? *preferences : engine::Preferences());
}

// No event is raised here, so listeners that need the starting state have to read the flags
// themselves.
void SettingsManager::SetButtonStatusOnInitialize() {
  _hapticDisabled = Settings().HapticDisabled();
  ShowSwitch(hapticButton, hapticButtonText, _hapticDisabled);
  _soundDisabled = Settings().SoundDisabled();
  ShowSwitch(soundButton, soundButtonText, _soundDisabled);
  _musicDisabled = Settings().MusicDisabled();
  ShowSwitch(musicButton, musicButtonText, _musicDisabled);
}

void SettingsManager::SoundButtonClicked() {
  _soundDisabled = !_soundDisabled;
  ShowSwitch(soundButton, soundButtonText, _soundDisabled);
  // The store is written before the event, so a listener sees the new value both there and in
  // SoundDisabled().
  Settings().SetSoundDisabled(_soundDisabled);
  OnSoundButtonClicked.Invoke();
}

void SettingsManager::MusicButtonClicked() {
  _musicDisabled = !_musicDisabled;
  ShowSwitch(musicButton, musicButtonText, _musicDisabled);
  Settings().SetMusicDisabled(_musicDisabled);
  OnMusicButtonClicked.Invoke();
}

// UIHapticButtonClicked ends up here too, so both ways in flip the same flag.
void SettingsManager::HapticButtonClicked() {
  _hapticDisabled = !_hapticDisabled;
  ShowSwitch(hapticButton, hapticButtonText, _hapticDisabled);
  Settings().SetHapticDisabled(_hapticDisabled);
  OnHapticButtonClicked.Invoke();
}

void SettingsManager::ExitButtonClicked() {
  // Listeners run before the panel is hidden by this click.
  OnExitButtonClicked.Invoke();
  CloseWindow();
}

void SettingsManager::OpenWindow() {
  if (panel) panel->SetActive(true);
}

void SettingsManager::CloseWindow() {
  if (panel) panel->SetActive(false);
}

}  // namespace TolvekCore::Managers
