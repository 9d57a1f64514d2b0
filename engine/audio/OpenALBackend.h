#pragma once
// The sound device through OpenAL (OpenAL Soft on desktop, the browser's audio on the web).
#include <AL/alc.h>

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenALBackend final : public AudioBackend {
 public:
  // Null when the device cannot be opened (no sound card, no such device).
  static std::unique_ptr<OpenALBackend> Open(const char* deviceName = nullptr);
  ~OpenALBackend() override;

  std::string_view Name() const override { return "openal"; }
  AudioBufferId CreateBuffer(const AudioClip& clip) override;
  void DestroyBuffer(AudioBufferId buffer) override;
  AudioVoiceId CreateVoice() override;
  void DestroyVoice(AudioVoiceId voice) override;
  void Play(AudioVoiceId voice, AudioBufferId buffer, const VoiceSettings& settings) override;
  void Apply(AudioVoiceId voice, const VoiceSettings& settings) override;
  void Stop(AudioVoiceId voice) override;
  bool IsPlaying(AudioVoiceId voice) const override;

 private:
  OpenALBackend(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
  ALCdevice* _device;
  ALCcontext* _context;
};

}  // namespace engine
