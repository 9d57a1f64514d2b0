/*
 * Passes the settings buttons on to the managers they affect. Each handler looks up its target
 * when the event fires and does nothing if that manager is absent then, while the settings manager
 * must already exist when BindEvents runs.
 */
#include "game/wiring/SettingsManagerEventBindings.h"

#include "game/core/GameStateHandler.h"
#include "game/core/Singleton.h"
#include "game/flow/SettingsManager.h"
#include "game/input/InputManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/HapticManager.h"

namespace TolvekCore {

void SettingsManagerEventBindings::BindEvents() {
  auto* settings = Helpers::Singleton::Get<Managers::SettingsManager>();
  if (!settings) return;
  // The handler sends the current flag instead of toggling the audio, so an event raised twice
  // does no harm.
  settings->OnSoundButtonClicked.Add([settings] {
    if (auto* audio = Helpers::Singleton::Get<Managers::AudioManager>()) {
      audio->SetDisableAudio(settings->SoundDisabled());
    }
  });
  settings->OnMusicButtonClicked.Add([settings] {
    if (auto* audio = Helpers::Singleton::Get<Managers::AudioManager>()) {
      audio->SetDisableMusic(settings->MusicDisabled());
    }
  });
  settings->OnHapticButtonClicked.Add([settings] {
    if (auto* haptics = Helpers::Singleton::Get<Managers::HapticManager>()) {
      haptics->SetIsDisable(settings->HapticDisabled());
    }
  });
  settings->OnExitButtonClicked.Add([] {
    if (auto* input = Helpers::Singleton::Get<Managers::InputManager>())
      input->DisableInput = false;
    if (auto* state = Utility::GameStateHandler::Instance()) {
      // PreviousState is read before the change, while it still names the state to return to.
      state->ChangeGameState(state->PreviousState());
    }
  });
}

}  // namespace TolvekCore
