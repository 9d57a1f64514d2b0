#pragma once
// What the engine needs of a sound device: clips uploaded as buffers, and voices that play one
// buffer at a time. Ids are never 0; 0 means "none".
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

using AudioBufferId = uint32_t;
using AudioVoiceId = uint32_t;

struct VoiceSettings {
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
};

// The pitch range every backend can honour: OpenAL rejects a pitch of 0 or below, and very high
// rates alias badly, so requests outside it are clamped.
inline constexpr float kMinPitch = 0.25f;
inline constexpr float kMaxPitch = 4.0f;
float ClampPitch(float pitch);

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view Name() const = 0;

  virtual AudioBufferId CreateBuffer(const AudioClip& clip) = 0;
  virtual void DestroyBuffer(AudioBufferId buffer) = 0;
  // 0 when the device has no voice left.
  virtual AudioVoiceId CreateVoice() = 0;
  virtual void DestroyVoice(AudioVoiceId voice) = 0;

  // Starts the buffer from its beginning, replacing whatever the voice played.
  virtual void Play(AudioVoiceId voice, AudioBufferId buffer, const VoiceSettings& settings) = 0;
  // Changes gain, pitch and looping of what the voice plays now.
  virtual void Apply(AudioVoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Stop(AudioVoiceId voice) = 0;
  virtual bool IsPlaying(AudioVoiceId voice) const = 0;

  // Real-time seconds that passed; backends without a clock of their own play on by it.
  virtual void Advance(float /*seconds*/) {}
};

// The sound device of this machine, or a silent stand-in (with a warning in the log) when there
// is none. `deviceName` picks a device; null takes the default one.
std::unique_ptr<AudioBackend> OpenAudioBackend(const char* deviceName = nullptr);

}  // namespace engine
