/*
 * Plays the sound of one world through a single backend. Clips are uploaded when first needed and
 * remembered by weak reference, so the upload list does not keep them alive; whoever plays a clip
 * must hold it. One-shots share voices created up front, and each slot records its owner so that
 * later setting changes and stops reach the right voices.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/World.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
  _oneShots.reserve(kOneShotVoices);
  for (int i = 0; i < kOneShotVoices; ++i) {
    AudioVoiceId voice = _backend->CreateVoice();
    // A device may run out of voices early. The pool is then smaller, and PlayOneShot does nothing
    // if it is empty.
    if (voice == 0) break;
    OneShot shot;
    shot.voice = voice;
    _oneShots.push_back(shot);
  }
}

AudioSystem::~AudioSystem() {
  // Pool voices go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source.
  for (const OneShot& shot : _oneShots) _backend->DestroyVoice(shot.voice);
  for (const UploadedClip& uploaded : _clips) _backend->DestroyBuffer(uploaded.buffer);
}

AudioSystem& AudioSystem::GetOrAdd(World& world) {
  if (AudioSystem* existing = world.GetSystem<AudioSystem>()) return *existing;
  return world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>()));
}

AudioBufferId AudioSystem::BufferFor(const AudioClipRef& clip) {
  if (!clip) return 0;
  for (const UploadedClip& uploaded : _clips) {
    if (uploaded.clip.lock() == clip) return uploaded.buffer;
  }
  // A clip nobody holds any more cannot be playing (voices hold theirs), so its buffer can go.
  for (size_t i = 0; i < _clips.size();) {
    if (_clips[i].clip.expired()) {
      _backend->DestroyBuffer(_clips[i].buffer);
      // The last entry fills the gap, and i stays put so that the moved entry is checked next.
      _clips[i] = _clips.back();
      _clips.pop_back();
    } else {
      ++i;
    }
  }
  AudioBufferId buffer = _backend->CreateBuffer(*clip);
  if (buffer != 0) _clips.push_back(UploadedClip{clip, buffer});
  return buffer;
}

VoiceSettings AudioSystem::Scaled(const VoiceSettings& ownerSettings, float volumeScale) {
  // Looping is forced off, since a looping one-shot would hold its shared voice without end. An
  // owner gain of 0.5 and a scale of 0.5 give 0.25.
  return VoiceSettings{ownerSettings.gain * volumeScale, ownerSettings.pitch, false};
}

void AudioSystem::PlayOneShot(const AudioSource& owner, const AudioClipRef& clip, float volumeScale,
                              const VoiceSettings& ownerSettings) {
  if (_oneShots.empty()) return;
  AudioBufferId buffer = BufferFor(clip);
  if (buffer == 0) return;
  OneShot* chosen = nullptr;
  for (OneShot& shot : _oneShots) {
    if (!_backend->IsPlaying(shot.voice)) {
      chosen = &shot;
      break;
    }
    // Remembers the oldest voice in case none is free: with start orders 7, 5 and 9 all busy, the
    // second is cut off and reused.
    if (!chosen || shot.startOrder < chosen->startOrder) chosen = &shot;
  }
  chosen->owner = &owner;
  chosen->clip = clip;
  chosen->volumeScale = volumeScale;
  chosen->startOrder = ++_oneShotCounter;
  _backend->Play(chosen->voice, buffer, Scaled(ownerSettings, volumeScale));
}

void AudioSystem::ApplyToOneShots(const AudioSource& owner, const VoiceSettings& ownerSettings) {
  for (const OneShot& shot : _oneShots) {
    if (shot.owner == &owner) _backend->Apply(shot.voice, Scaled(ownerSettings, shot.volumeScale));
  }
}

void AudioSystem::StopOneShots(const AudioSource& owner) {
  for (OneShot& shot : _oneShots) {
    if (shot.owner != &owner) continue;
    _backend->Stop(shot.voice);
    shot.owner = nullptr;
    shot.clip.reset();
  }
}

void AudioSystem::Animate(float /*deltaTime*/, float unscaledDeltaTime) {
  // Unscaled time lets sound run on at normal speed while game time is slowed or paused.
  _backend->Advance(unscaledDeltaTime);
}

}  // namespace engine
