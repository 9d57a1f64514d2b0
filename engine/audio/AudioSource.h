#pragma once
// A component that plays sound: one main clip (play, stop, loop) and any number of one-shots
// that mix over it. Volume, pitch and mute apply to both. Muting keeps the sound playing
// silently, so unmuting picks it up where it is; disabling the component stops everything.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipField.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
 public:
  const AudioClipRef& Clip() const { return _clip; }
  // Takes effect at the next Play.
  void SetClip(AudioClipRef clip) { _clip = std::move(clip); }

  float Volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);  // clamped to [kMinPitch, kMaxPitch]
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

  // Plays the clip from its start (nothing without a clip).
  void Play();
  // Stops the clip and this source's one-shots.
  void Stop();
  // Whether the main clip is playing (muted counts as playing).
  bool IsPlaying() const;
  void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);

  // The clip by name (AudioClipField.h): a sound made in code or a WAV file.
  template <typename Visitor>
  void Fields(Visitor& v) {
    v("clip", _clip);
    v("volume", _volume);
    v("pitch", _pitch);
    v("loop", _loop);
    v("mute", _mute);
  }

  void Awake() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override;

 private:
  VoiceSettings Settings() const;
  void ApplySettings();

  AudioClipRef _clip;
  AudioClipRef _playing;  // what the main voice plays, kept alive while it may
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _mute = false;
  AudioSystem* _system = nullptr;
  AudioVoiceId _voice = 0;
};

}  // namespace engine
