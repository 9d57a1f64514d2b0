#pragma once
// The sound, music and haptic switches in the key-value preference store (1 disabled, 0 enabled).
// Reading a switch that was never stored stores its default first; setting one writes the store
// to disk at once.
#include <string>

#include "engine/storage/PreferenceStore.h"

namespace TolvekCore::Utility {

class PlayerSettingsData {
 public:
  static constexpr const char* MusicKey = "TolvekPlayerMusic";
  static constexpr const char* SoundKey = "TolvekPlayerSound";
  static constexpr const char* HapticKey = "TolvekPlayerHaptic";
  static constexpr bool DefaultDisableMusic = false;
  static constexpr bool DefaultDisableSound = false;
  static constexpr bool DefaultDisableHaptic = false;

  explicit PlayerSettingsData(engine::PreferenceStore& store) : _store(store) {}

  bool MusicDisabled() { return Read(MusicKey, DefaultDisableMusic); }
  bool SoundDisabled() { return Read(SoundKey, DefaultDisableSound); }
  bool HapticDisabled() { return Read(HapticKey, DefaultDisableHaptic); }
  void SetMusicDisabled(bool disabled) { Save(MusicKey, disabled); }
  void SetSoundDisabled(bool disabled) { Save(SoundKey, disabled); }
  void SetHapticDisabled(bool disabled) { Save(HapticKey, disabled); }

  void CheckAndCreateKey(const std::string& key, bool defaultValue);
  bool GetSavedValue(const std::string& key) const { return _store.GetInt(key) != 0; }
  void Save(const std::string& key, bool value);

 private:
  bool Read(const std::string& key, bool defaultValue) {
    CheckAndCreateKey(key, defaultValue);
    return GetSavedValue(key);
  }

  engine::PreferenceStore& _store;
};

}  // namespace TolvekCore::Utility
