#pragma once
// The sound of a world: one backend, the buffers of the clips played so far, and a pool of voices
// that one-shots share, so overlapping effects mix without a voice per call. Each source has a
// voice of its own for its main clip.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class AudioSource;
class World;

class AudioSystem final : public WorldSystem {
 public:
  static constexpr int kOneShotVoices = 16;

  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // The world's audio system; one with the silent backend is added on first use, so a host that
  // wants sound adds its own before the scene loads.
  static AudioSystem& GetOrAdd(World& world);

  AudioBackend& Backend() { return *_backend; }

  AudioVoiceId CreateVoice() { return _backend->CreateVoice(); }
  void DestroyVoice(AudioVoiceId voice) { _backend->DestroyVoice(voice); }
  // Uploads the clip on first use; 0 if the device refuses it.
  AudioBufferId BufferFor(const AudioClipRef& clip);

  // Plays on a free pooled voice, or on the one that started longest ago when all are busy.
  void PlayOneShot(const AudioSource& owner, const AudioClipRef& clip, float volumeScale,
                   const VoiceSettings& ownerSettings);
  // Applies the owner's new gain and pitch to its one-shots still playing.
  void ApplyToOneShots(const AudioSource& owner, const VoiceSettings& ownerSettings);
  void StopOneShots(const AudioSource& owner);

  void Animate(float deltaTime, float unscaledDeltaTime) override;

 private:
  struct UploadedClip {
    std::weak_ptr<const AudioClip> clip;
    AudioBufferId buffer = 0;
  };
  struct OneShot {
    AudioVoiceId voice = 0;
    const AudioSource* owner = nullptr;
    AudioClipRef clip;  // kept alive while it may play
    float volumeScale = 1.0f;
    uint64_t startOrder = 0;
  };
  static VoiceSettings Scaled(const VoiceSettings& ownerSettings, float volumeScale);

  std::unique_ptr<AudioBackend> _backend;
  std::vector<UploadedClip> _clips;
  std::vector<OneShot> _oneShots;
  uint64_t _oneShotCounter = 0;
};

}  // namespace engine
