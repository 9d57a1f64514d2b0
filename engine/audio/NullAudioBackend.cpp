/*
 * Simulates a sound device with plain arrays and no output. An id is an array index plus one,
 * which leaves 0 free for none, and destroyed entries are only marked dead, so ids are not reused.
 * Play puts a voice at position zero, Advance moves it by time and pitch, and IsPlaying reports
 * the outcome. Without calls to Advance, a started voice plays until it is stopped or destroyed.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

AudioBufferId NullAudioBackend::CreateBuffer(const AudioClip& clip) {
  _buffers.push_back(Buffer{true, clip.Name(), clip.Length()});
  return static_cast<AudioBufferId>(_buffers.size());
}

void NullAudioBackend::DestroyBuffer(AudioBufferId buffer) {
  if (buffer == 0 || buffer > _buffers.size()) return;
  // The length remains readable, so Advance still works for a voice that is playing this buffer.
  _buffers[buffer - 1].live = false;
}

AudioVoiceId NullAudioBackend::CreateVoice() {
  _voices.emplace_back();
  _voiceLive.push_back(true);
  return static_cast<AudioVoiceId>(_voices.size());
}

void NullAudioBackend::DestroyVoice(AudioVoiceId voice) {
  if (Find(voice)) {
    _voices[voice - 1] = Voice{};
    _voiceLive[voice - 1] = false;
  }
}

NullAudioBackend::Voice* NullAudioBackend::Find(AudioVoiceId voice) {
  // The order matters: 0 would wrap around in voice - 1, and the index must be in range before
  // _voiceLive is read.
  if (voice == 0 || voice > _voices.size() || !_voiceLive[voice - 1]) return nullptr;
  return &_voices[voice - 1];
}

const NullAudioBackend::Voice* NullAudioBackend::VoiceState(AudioVoiceId voice) const {
  // Find changes nothing, so the cast only saves repeating its checks. The pointer leads into a
  // vector and can go stale when CreateVoice grows it.
  return const_cast<NullAudioBackend*>(this)->Find(voice);
}

std::string_view NullAudioBackend::BufferClipName(AudioBufferId buffer) const {
  if (buffer == 0 || buffer > _buffers.size() || !_buffers[buffer - 1].live) return {};
  return _buffers[buffer - 1].clipName;
}

int NullAudioBackend::LiveBuffers() const {
  int live = 0;
  for (const Buffer& b : _buffers) live += b.live ? 1 : 0;
  return live;
}

int NullAudioBackend::PlayingVoiceCount() const {
  int playing = 0;
  for (const Voice& v : _voices) playing += v.playing ? 1 : 0;
  return playing;
}

void NullAudioBackend::Play(AudioVoiceId voice, AudioBufferId buffer,
                            const VoiceSettings& settings) {
  Voice* v = Find(voice);
  // An unknown voice or a dead buffer leaves the voice as it was, and the call is not counted.
  if (!v || BufferClipName(buffer).empty()) return;
  *v = Voice{true, buffer, settings, 0.0f};
  ++_playCount;
  if (Log::Accepts(LogLevel::Debug)) {
    Log::Debug("Audio", "play " + std::string(BufferClipName(buffer)) + " on voice " +
                            std::to_string(voice) + (settings.loop ? " looping" : ""));
  }
}

void NullAudioBackend::Apply(AudioVoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = Find(voice)) v->settings = settings;
}

void NullAudioBackend::Stop(AudioVoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->playing) return;
  v->playing = false;
  v->position = 0.0f;
  if (Log::Accepts(LogLevel::Debug)) Log::Debug("Audio", "stop voice " + std::to_string(voice));
}

bool NullAudioBackend::IsPlaying(AudioVoiceId voice) const {
  const Voice* v = VoiceState(voice);
  return v && v->playing;
}

void NullAudioBackend::Advance(float seconds) {
  for (Voice& v : _voices) {
    if (!v.playing) continue;
    float length = _buffers[v.buffer - 1].length;
    v.position += seconds * v.settings.pitch;
    if (v.position < length) continue;
    // Wrapping keeps the overshoot: a 2 second loop at 1.5 that advances 1 second at pitch 1
    // reaches 2.5 and goes on from 0.5. A clip of zero length ends even when looping, because fmod
    // by zero gives NaN.
    if (v.settings.loop && length > 0.0f) {
      v.position = std::fmod(v.position, length);
    } else {
      v.playing = false;
      v.position = 0.0f;
    }
  }
}

}  // namespace engine
