#pragma once
// The game's sound: five sources (effects, rising-pitch effects, music, UI, a continuous loop),
// the shared effects that several systems play, the sound and music switches of the settings and
// the rising pitch of repeated hits.
//
// Pitch steps: the same clip played with pitch steps n times in a row plays at 1, 1.05, 1.10, ...
// with no upper limit here (the source clamps what it plays); another clip or ResetPitch starts
// again at 1. Music has its own switch: with sound off a new track still replaces the old one and
// plays; with music off it replaces it silently and plays once music is switched on.
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "game/core/ManagerBase.h"
#include "game/core/ManagerEvent.h"
#include "game/presentation/SfxData.h"

namespace TolvekCore::Managers {

class AudioManager : public ManagerBase {
 public:
  static constexpr float kPitchStep = 0.05f;
  // A continuous sound kept alive by the keep-alive routine stops when not renewed for so long.
  static constexpr float kContinuousKeepAlive = 0.2f;

  // Audio sources
  engine::Handle<engine::AudioSource> sfxAudioSource;
  engine::Handle<engine::AudioSource> sfxAudioSourceWithPitch;
  engine::Handle<engine::AudioSource> soundTrackAudioSource;
  engine::Handle<engine::AudioSource> uiAudioSource;
  engine::Handle<engine::AudioSource> continuousAudioSourceSample;

  engine::AssetRef<Audio::SfxData> criticalHitSfx;
  engine::AssetRef<Audio::SfxData> basicHitSfx;
  engine::AssetRef<Audio::SfxData> obstacleHitSfx;
  engine::AssetRef<Audio::SfxData> obstacleBulletHitSfx;
  engine::AssetRef<Audio::SfxData> upgradeSfx;
  engine::AssetRef<Audio::SfxData> shakeSfx;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("sfxAudioSource", sfxAudioSource);
    v("sfxAudioSourceWithPitch", sfxAudioSourceWithPitch);
    v("soundTrackAudioSource", soundTrackAudioSource);
    v("uiAudioSource", uiAudioSource);
    v("continuousAudioSourceSample", continuousAudioSourceSample);
    v("criticalHitSfx", criticalHitSfx);
    v("basicHitSfx", basicHitSfx);
    v("obstacleHitSfx", obstacleHitSfx);
    v("obstacleBulletHitSfx", obstacleBulletHitSfx);
    v("upgradeSfx", upgradeSfx);
    v("shakeSfx", shakeSfx);
  }

  Audio::SfxData* CriticalHitSfx() const { return criticalHitSfx.Get(); }
  Audio::SfxData* BasicHitSfx() const { return basicHitSfx.Get(); }
  Audio::SfxData* ObstacleHitSfx() const { return obstacleHitSfx.Get(); }
  Audio::SfxData* ObstacleBulletHitSfx() const { return obstacleBulletHitSfx.Get(); }
  Audio::SfxData* UpgradeSfx() const { return upgradeSfx.Get(); }
  Audio::SfxData* ShakeSfx() const { return shakeSfx.Get(); }

  ManagerEvent<> OnSfxAudioClipStarted{"OnSfxAudioClipStarted"};
  ManagerEvent<> OnSfxAudioClipWithPitchStarted{"OnSfxAudioClipWithPitchStarted"};
  ManagerEvent<> OnSoundTrackAudioClipStarted{"OnSoundTrackAudioClipStarted"};
  ManagerEvent<> OnContinuousAudioClipStarted{"OnContinuousAudioClipStarted"};
  ManagerEvent<> OnUIAudioClipStarted{"OnUIAudioClipStarted"};

  void Construct() override;
  // Starts the music source's authored track, unless music is off.
  void ManagerStart() override;
  void OnDisable() override;

  void PlaySfxAudio(const engine::AudioClipRef& clip);
  void PlaySfxAudioWithPitch(const engine::AudioClipRef& clip);
  void PlayUIAudio(const engine::AudioClipRef& clip);
  void PlaySoundTrackAudio(const engine::AudioClipRef& clip);
  void PlaySoundTrackAudio();
  void PlayContinuousSound(const engine::AudioClipRef& clip);
  void PlayContinuousSound();

  void StopSfxAudio();
  void StopSfxAudioWithPitch();
  void StopUIAudio();
  void StopSoundtrackAudio(bool killClip);
  void StopContinuousSound(bool killClip);
  void StopAllAudioSources();

  void ResetPitch();
  const std::string& PitchKey() const { return _pitchKey; }
  float PitchValue() const { return _pitchValue; }

  bool DisableAudio() const { return _disableAudio; }
  // Off stops the effects and the continuous sound; on resumes the continuous sound.
  void SetDisableAudio(bool disable);
  bool DisableMusic() const { return _disableMusic; }
  // Off stops the music (keeping its track); on plays it.
  void SetDisableMusic(bool disable);

  void FireOnSFXAudioClipStarted() { OnSfxAudioClipStarted.Invoke(); }
  void FireOnSFXAudioClipWithPitchStarted() { OnSfxAudioClipWithPitchStarted.Invoke(); }
  void FireOnSoundTrackAudioClipStarted() { OnSoundTrackAudioClipStarted.Invoke(); }
  void FireContinuousAudioClipStarted() { OnContinuousAudioClipStarted.Invoke(); }
  void FireOnUIAudioClipStarted() { OnUIAudioClipStarted.Invoke(); }

  // Stops the continuous sound once PlayContinuousSound() has not been called for
  // kContinuousKeepAlive seconds; run it with StartRoutine. Nothing in the game starts it.
  engine::Routine ContinuousKeepAlive();
  bool KeepAliveRunning() const { return _keepAliveRunning; }

 private:
  std::string _pitchKey;
  float _pitchValue = 1.0f;
  float _continuousTimer = 0.0f;
  bool _keepAliveRunning = false;
  bool _disableAudio = false;
  bool _disableMusic = false;
};

}  // namespace TolvekCore::Managers
