#pragma once
// The settings window: the sound, music and haptic switches, kept in the preference store, and
// the exit buttons. The managers that act on a switch hear it through the settings bindings.
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ManagerBase.h"
#include "game/core/ManagerEvent.h"
#include "game/flow/PlayerSettingsData.h"

namespace TolvekCore::Managers {

class SettingsManager : public ManagerBase {
 public:
  static constexpr const char* OpenLabel = "OPEN";
  static constexpr const char* ClosedLabel = "CLOSED";

  engine::Handle<engine::GameObject> panel;
  // How a switch button looks when its switch is enabled and disabled: the colour given to the
  // button's own graphic (the canvas draws flat images).
  engine::Color openImg = engine::Color::White();
  engine::Color closeImg{0.55f, 0.55f, 0.55f, 1.0f};
  engine::Handle<engine::ui::Button> soundButton;
  engine::Handle<engine::ui::Button> musicButton;
  engine::Handle<engine::ui::Button> hapticButton;
  engine::Handle<engine::ui::Button> exitButton;
  engine::Handle<engine::ui::Button> exitButton2;
  engine::Handle<engine::ui::Button> sendSaveButton;  // present in the window, not wired
  engine::Handle<engine::ui::Text> soundButtonText;
  engine::Handle<engine::ui::Text> musicButtonText;
  engine::Handle<engine::ui::Text> hapticButtonText;
  // The store the switches live in; the process's preference store unless set.
  engine::PreferenceStore* preferences = nullptr;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("panel", panel);
    v("openImg", openImg);
    v("closeImg", closeImg);
    v("soundButton", soundButton);
    v("musicButton", musicButton);
    v("hapticButton", hapticButton);
    v("exitButton", exitButton);
    v("exitButton2", exitButton2);
    v("sendSaveButton", sendSaveButton);
    v("soundButtonText", soundButtonText);
    v("musicButtonText", musicButtonText);
    v("hapticButtonText", hapticButtonText);
  }

  ManagerEvent<> OnSoundButtonClicked{"OnSoundButtonClicked"};
  ManagerEvent<> OnMusicButtonClicked{"OnMusicButtonClicked"};
  ManagerEvent<> OnHapticButtonClicked{"OnHapticButtonClicked"};
  ManagerEvent<> OnExitButtonClicked{"OnExitButtonClicked"};

  bool SoundDisabled() const { return _soundDisabled; }
  bool MusicDisabled() const { return _musicDisabled; }
  bool HapticDisabled() const { return _hapticDisabled; }

  void Construct() override;
  void OnDestroy() override;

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
  // The store is looked up at each use, so a store set after the boot takes effect.
  Utility::PlayerSettingsData Settings() const;
  // Shows a switch's state on its button: the open or closed look and label.
  void ShowSwitch(const engine::Handle<engine::ui::Button>& button,
                  const engine::Handle<engine::ui::Text>& label, bool disabled) const;
  void ListenToButtons(bool listen);

  bool _soundDisabled = false;
  bool _musicDisabled = false;
  bool _hapticDisabled = false;
};

}  // namespace TolvekCore::Managers
