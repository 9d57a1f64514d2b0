/*
 * Attaches an empty handler to each of the audio manager's five start events. It finds the manager
 * through the singleton lookup and binds nothing when there is none.
 */
#include "game/presentation/AudioManagerEventBindings.h"

#include "game/core/Singleton.h"
#include "game/presentation/AudioManager.h"

namespace TolvekCore {

void AudioManagerEventBindings::BindEvents() {
  auto* audio = Helpers::Singleton::Get<Managers::AudioManager>();
  if (!audio) return;
  audio->OnSfxAudioClipStarted.Add([] {});
  audio->OnSfxAudioClipWithPitchStarted.Add([] {});
  audio->OnSoundTrackAudioClipStarted.Add([] {});
  audio->OnContinuousAudioClipStarted.Add([] {});
  audio->OnUIAudioClipStarted.Add([] {});
}

}  // namespace TolvekCore
