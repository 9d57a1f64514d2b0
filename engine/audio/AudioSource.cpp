/*
 * Drives one voice of its own for the main clip and passes one-shots to the world's audio system,
 * which owns the shared voices. Awake has to run first: it finds the system and takes the voice,
 * and until then the setters only store values and the play calls do nothing. After that, a change
 * of volume, pitch, loop or mute goes at once to the main voice and the one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"

namespace engine {

void AudioSource::Awake() {
  // Authored values arrive without the setters' limits.
  _volume = std::isnan(_volume) ? 0.0f : Mathf::Clamp01(_volume);
  _pitch = ClampPitch(_pitch);
  _system = &AudioSystem::GetOrAdd(GetWorld());
  _voice = _system->CreateVoice();
}

void AudioSource::OnDestroy() {
  if (!_system) return;
  // One-shot slots keep a raw pointer to their owner, so it must be cleared before this component
  // goes away.
  _system->StopOneShots(*this);
  if (_voice) _system->DestroyVoice(_voice);
  _voice = 0;
}

VoiceSettings AudioSource::Settings() const {
  return {_mute ? 0.0f : _volume, _pitch, _loop};
}

void AudioSource::ApplySettings() {
  if (!_system) return;
  if (_voice) _system->Backend().Apply(_voice, Settings());
  _system->ApplyToOneShots(*this, Settings());
}

void AudioSource::SetVolume(float volume) {
  _volume = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = ClampPitch(pitch);
  ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  ApplySettings();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplySettings();
}

void AudioSource::Play() {
  if (!_system || !_voice || !_clip || !IsActiveAndEnabled()) return;
  AudioBufferId buffer = _system->BufferFor(_clip);
  if (!buffer) return;
  // Holding the clip stops it from expiring, which would let the system delete its buffer under
  // the playing voice. SetClip leaves this reference alone.
  _playing = _clip;
  _system->Backend().Play(_voice, buffer, Settings());
}

void AudioSource::Stop() {
  if (!_system) return;
  if (_voice) _system->Backend().Stop(_voice);
  _system->StopOneShots(*this);
}

bool AudioSource::IsPlaying() const {
  return _system && _voice && _system->Backend().IsPlaying(_voice);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
  if (!_system || !clip || !IsActiveAndEnabled()) return;
  _system->PlayOneShot(*this, clip, Mathf::Clamp01(volumeScale), Settings());
}

}  // namespace engine
