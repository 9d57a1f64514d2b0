#include "game/flow/SettingsManager.h"

#include "engine/storage/Preferences.h"

namespace TolvekCore::Managers {

void SettingsManager::Construct() {
  MakeSingleton<SettingsManager>();
}

Utility::PlayerSettingsData& SettingsManager::Settings() {
  if (!_settings) _settings.emplace(preferences ? *preferences : engine::Preferences());
  return *_settings;
}

void SettingsManager::SetButtonStatusOnInitialize() {
  _hapticDisabled = Settings().HapticDisabled();
  _soundDisabled = Settings().SoundDisabled();
  _musicDisabled = Settings().MusicDisabled();
}

void SettingsManager::SoundButtonClicked() {
  _soundDisabled = !_soundDisabled;
  Settings().SetSoundDisabled(_soundDisabled);
  OnSoundButtonClicked.Invoke();
}

void SettingsManager::MusicButtonClicked() {
  _musicDisabled = !_musicDisabled;
  Settings().SetMusicDisabled(_musicDisabled);
  OnMusicButtonClicked.Invoke();
}

void SettingsManager::HapticButtonClicked() {
  _hapticDisabled = !_hapticDisabled;
  Settings().SetHapticDisabled(_hapticDisabled);
  OnHapticButtonClicked.Invoke();
}

void SettingsManager::ExitButtonClicked() {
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
