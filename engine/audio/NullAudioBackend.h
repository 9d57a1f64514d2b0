#pragma once
// A device that plays nothing but keeps exact account of what it would play: voices stay playing
// for their clip's length (scaled by pitch) as time advances, loops never end. Headless runs and
// tests use it, and it stands in when a machine has no sound device. With debug logging on it
// writes each play and stop to the log.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    bool playing = false;
    AudioBufferId buffer = 0;
    VoiceSettings settings;
    float position = 0.0f;  // seconds into the clip
  };

  std::string_view Name() const override { return "null"; }
  AudioBufferId CreateBuffer(const AudioClip& clip) override;
  void DestroyBuffer(AudioBufferId buffer) override;
  AudioVoiceId CreateVoice() override;
  void DestroyVoice(AudioVoiceId voice) override;
  void Play(AudioVoiceId voice, AudioBufferId buffer, const VoiceSettings& settings) override;
  void Apply(AudioVoiceId voice, const VoiceSettings& settings) override;
  void Stop(AudioVoiceId voice) override;
  bool IsPlaying(AudioVoiceId voice) const override;
  void Advance(float seconds) override;

  // Inspection, for tests. Null for an id that is not live.
  const Voice* VoiceState(AudioVoiceId voice) const;
  // The name of the clip the buffer was made from; empty for an id that is not live.
  std::string_view BufferClipName(AudioBufferId buffer) const;
  int LiveBuffers() const;
  int PlayingVoiceCount() const;
  int PlayCount() const { return _playCount; }

 private:
  struct Buffer {
    bool live = false;
    std::string clipName;
    float length = 0.0f;
  };
  Voice* Find(AudioVoiceId voice);
  std::vector<Buffer> _buffers;
  std::vector<Voice> _voices;
  std::vector<bool> _voiceLive;
  int _playCount = 0;
};

}  // namespace engine
