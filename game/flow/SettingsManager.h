#pragma once
// The settings window: the sound, music and haptic switches, kept in the preference store, and
// the exit buttons. The managers that act on a switch hear it through the settings bindings.
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ManagerBase.h"
#include "game/core/ManagerEvent.h"
#include "game/flow/PlayerSettingsData.h"

namespace TolvekCore::Managers {

class SettingsManager : public ManagerBase {
 public:
  engine::Handle<engine::GameObject> panel;
  // The store the switches live in; the process's preference store unless set.
  engine::PreferenceStore* preferences = nullptr;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("panel", panel);
  }

  ManagerEvent<> OnSoundButtonClicked{"OnSoundButtonClicked"};
  ManagerEvent<> OnMusicButtonClicked{"OnMusicButtonClicked"};
  ManagerEvent<> OnHapticButtonClicked{"OnHapticButtonClicked"};
  ManagerEvent<> OnExitButtonClicked{"OnExitButtonClicked"};

  bool SoundDisabled() const { return _soundDisabled; }
  bool MusicDisabled() const { return _musicDisabled; }
  bool HapticDisabled() const { return _hapticDisabled; }

  void Construct() override;

  // Reads the three switches from the store: haptics, then sound, then music.
  void SetButtonStatusOnInitialize();

  void SoundButtonClicked();
  void MusicButtonClicked();
  void HapticButtonClicked();
  void UIHapticButtonClicked() { HapticButtonClicked(); }
  void ExitButtonClicked();
  void FireOnExitButtonClicked() { OnExitButtonClicked.Invoke(); }

  void OpenWindow();
  void CloseWindow();

 private:
  Utility::PlayerSettingsData& Settings();

  std::optional<Utility::PlayerSettingsData> _settings;
  bool _soundDisabled = false;
  bool _musicDisabled = false;
  bool _hapticDisabled = false;
};

}  // namespace TolvekCore::Managers
