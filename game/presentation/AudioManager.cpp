/*
 * Routes each kind of sound to its own audio source and raises that kind's event just before a
 * start. Construct fills in missing sources, which the play and stop methods rely on, so it has to
 * run first. Two switches gate playback: _disableAudio covers effects, UI and the continuous
 * sound, _disableMusic the soundtrack. The continuous sound lives by renewal: playing it clears a
 * timer that ContinuousKeepAlive counts up.
 */
#include "game/presentation/AudioManager.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace TolvekCore::Managers {

namespace {
// An empty string counts as blank too, since all_of holds on an empty range. The unsigned char
// parameter keeps the argument within the range isspace is defined for.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}
// A source the template left out gets a plain one on a child of its own, so every play has
// somewhere to go.
void EnsureSource(engine::Component& owner, engine::Handle<engine::AudioSource>& source,
                  const char* name) {
  if (source) return;
  engine::GameObject* child = owner.GetWorld().CreateObject(name, &owner.GetTransform());
  source = child->AddComponent<engine::AudioSource>();
}
}  // namespace

void AudioManager::Construct() {
  MakeSingleton<AudioManager>();
  EnsureSource(*this, sfxAudioSource, "SfxAudioSource");
  EnsureSource(*this, sfxAudioSourceWithPitch, "SfxAudioSourceWithPitch");
  EnsureSource(*this, soundTrackAudioSource, "SoundTrackAudioSource");
  EnsureSource(*this, uiAudioSource, "UIAudioSource");
  EnsureSource(*this, continuousAudioSourceSample, "ContinuousAudioSource");
}

void AudioManager::ManagerStart() {
  PlaySoundTrackAudio();
}

void AudioManager::OnDisable() {
  OnSfxAudioClipStarted.RemoveAll();
  OnSfxAudioClipWithPitchStarted.RemoveAll();
  OnSoundTrackAudioClipStarted.RemoveAll();
  OnContinuousAudioClipStarted.RemoveAll();
  OnUIAudioClipStarted.RemoveAll();
}

void AudioManager::PlaySfxAudio(const engine::AudioClipRef& clip) {
  if (_disableAudio) return;
  OnSfxAudioClipStarted.Invoke();
  sfxAudioSource->SetPitch(1.0f);
  sfxAudioSource->PlayOneShot(clip);
}

void AudioManager::PlaySfxAudioWithPitch(const engine::AudioClipRef& clip) {
  if (_disableAudio) return;
  OnSfxAudioClipWithPitchStarted.Invoke();
  // A blank key adopts this clip, so the first play after ResetPitch goes out at 1. Playing A, A,
  // B gives 1, 1.05, 1: B's name differs from the key, which resets the value before it is used.
  if (IsBlank(_pitchKey)) _pitchKey = clip->Name();
  if (_pitchKey != clip->Name()) _pitchValue = 1.0f;
  _pitchKey = clip->Name();
  sfxAudioSourceWithPitch->SetPitch(_pitchValue);
  sfxAudioSourceWithPitch->PlayOneShot(clip);
  // Raised after playing, so PitchValue() tells the pitch a repeat of this clip would get, not the
  // one just played.
  _pitchValue += kPitchStep;
}

void AudioManager::PlayUIAudio(const engine::AudioClipRef& clip) {
  if (_disableAudio) return;
  OnUIAudioClipStarted.Invoke();
  uiAudioSource->PlayOneShot(clip);
}

void AudioManager::PlaySoundTrackAudio(const engine::AudioClipRef& clip) {
  if (soundTrackAudioSource->IsPlaying()) soundTrackAudioSource->Stop();
  soundTrackAudioSource->SetClip(clip);
  if (_disableMusic) return;
  OnSoundTrackAudioClipStarted.Invoke();
  soundTrackAudioSource->Play();
}

void AudioManager::PlaySoundTrackAudio() {
  // Without a track nothing starts, so nothing is announced.
  if (_disableMusic || soundTrackAudioSource->IsPlaying() || !soundTrackAudioSource->Clip()) return;
  OnSoundTrackAudioClipStarted.Invoke();
  soundTrackAudioSource->Play();
}

void AudioManager::PlayContinuousSound(const engine::AudioClipRef& clip) {
  engine::AudioSource& source = *continuousAudioSourceSample;
  source.SetClip(clip);
  // Stays muted until the overload without arguments unmutes it. With audio disabled that overload
  // returns early, so the new clip waits, loaded and silent, for SetDisableAudio(false).
  source.SetMute(true);
  source.SetLoop(true);
  // Stopping forces a fresh start: a source still playing would be neither started nor announced
  // by the call below.
  if (source.IsPlaying()) source.Stop();
  PlayContinuousSound();
}

void AudioManager::PlayContinuousSound() {
  if (_disableAudio) return;
  engine::AudioSource& source = *continuousAudioSourceSample;
  if (!source.IsPlaying() && source.Clip()) {
    OnContinuousAudioClipStarted.Invoke();
    source.Play();
  }
  // A renewal while the clip already plays skips the event and the start but still clears the
  // timer.
  _continuousTimer = 0.0f;
  source.SetMute(false);
}

void AudioManager::StopSfxAudio() {
  sfxAudioSource->Stop();
}

void AudioManager::StopSfxAudioWithPitch() {
  sfxAudioSourceWithPitch->Stop();
}

void AudioManager::StopUIAudio() {
  uiAudioSource->Stop();
}

void AudioManager::StopSoundtrackAudio(bool killClip) {
  if (soundTrackAudioSource->IsPlaying()) soundTrackAudioSource->Stop();
  if (killClip) soundTrackAudioSource->SetClip(nullptr);
}

void AudioManager::StopContinuousSound(bool killClip) {
  engine::AudioSource& source = *continuousAudioSourceSample;
  if (source.IsPlaying()) source.Stop();
  source.SetMute(true);
  // Keeping the clip is what lets PlayContinuousSound() resume it; once it is dropped, a new clip
  // has to be passed in.
  if (killClip) source.SetClip(nullptr);
}

// Clips and both switches stay as they are, so a later play call can start sound again.
void AudioManager::StopAllAudioSources() {
  sfxAudioSource->Stop();
  sfxAudioSourceWithPitch->Stop();
  uiAudioSource->Stop();
  soundTrackAudioSource->Stop();
  continuousAudioSourceSample->SetMute(true);
  continuousAudioSourceSample->Stop();
}

void AudioManager::ResetPitch() {
  _pitchKey.clear();
  _pitchValue = 1.0f;
}

void AudioManager::SetDisableAudio(bool disable) {
  _disableAudio = disable;
  if (disable) {
    uiAudioSource->Stop();
    sfxAudioSource->Stop();
    sfxAudioSourceWithPitch->Stop();
    StopContinuousSound(false);
  } else {
    PlayContinuousSound();
  }
}

void AudioManager::SetDisableMusic(bool disable) {
  _disableMusic = disable;
  if (disable) {
    StopSoundtrackAudio(false);
  } else {
    PlaySoundTrackAudio();
  }
}

engine::Routine AudioManager::ContinuousKeepAlive() {
  _keepAliveRunning = true;
  while (true) {
    co_await engine::EndOfFrame{};
    if (_continuousTimer >= kContinuousKeepAlive) {
      StopContinuousSound(true);
      _keepAliveRunning = false;
      co_return;
    }
    _continuousTimer += engine::Time::DeltaTime();
  }
}

}  // namespace TolvekCore::Managers
