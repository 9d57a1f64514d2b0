/*
 * Routes each request to the audio and haptic managers, which are looked up as singletons on every
 * call. Clip data carries its own vibration and sound kind, while the named effects fetch a shared
 * SfxData from the audio manager and let it play itself. Vibrations end in GiveHaptic, so its
 * cooldown applies to them whatever sound goes with them.
 */
#include "game/presentation/PlayFx.h"

#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/HapticManager.h"

namespace TolvekCore::Audio {

using Helpers::Singleton;
using Managers::AudioManager;
using Managers::HapticManager;
using SfxType = SfxClipData::SfxType;

namespace {
// A shared effect of the audio manager; skipped when the manager or the asset is missing.
void PlayShared(SfxData* (AudioManager::*effect)() const) {
  // The member pointer names the getter to call, so the null checks for manager and asset stand
  // here once for all the shared effects.
  AudioManager* audio = Singleton::Get<AudioManager>();
  if (!audio) return;
  if (SfxData* sfx = (audio->*effect)()) sfx->PlaySfx();
}
}  // namespace

void PlayFx::PlaySfx(const SfxClipData& clipData, bool overrideFx) {
  // Comes before the clip and manager checks, so data without a sound, or a scene without an audio
  // manager, still vibrates.
  PlayHaptic(clipData.hapticType, overrideFx);
  if (!clipData.sfxClip) return;
  AudioManager* audio = Singleton::Get<AudioManager>();
  if (!audio) return;
  // The kind chooses the audio manager's method; a value outside the listed kinds plays no sound
  // and is only logged.
  switch (clipData.sfxType) {
    case SfxType::InGameSfx:
      audio->PlaySfxAudio(clipData.sfxClip);
      break;
    case SfxType::InGameSfxWithPitch:
      audio->PlaySfxAudioWithPitch(clipData.sfxClip);
      break;
    case SfxType::UI:
      audio->PlayUIAudio(clipData.sfxClip);
      break;
    case SfxType::Soundtrack:
      audio->PlaySoundTrackAudio(clipData.sfxClip);
      break;
    case SfxType::Continuous:
      audio->PlayContinuousSound(clipData.sfxClip);
      break;
    default:
      engine::Log::Debug("PlayFx", "PlayFx default switch case");
      break;
  }
}

void PlayFx::PlayHaptic(engine::HapticPreset hapticType, bool /*overrideFx*/) {
  if (HapticManager* haptics = Singleton::Get<HapticManager>()) haptics->GiveHaptic(hapticType);
}

void PlayFx::BasicHit() {
  PlayShared(&AudioManager::BasicHitSfx);
}
void PlayFx::Critical() {
  PlayShared(&AudioManager::CriticalHitSfx);
}
void PlayFx::Shake() {
  PlayShared(&AudioManager::ShakeSfx);
}
void PlayFx::ObstaclePlayerHitSfx() {
  PlayShared(&AudioManager::ObstacleHitSfx);
}
void PlayFx::ObstacleBulletHitSfx() {
  PlayShared(&AudioManager::ObstacleBulletHitSfx);
}
void PlayFx::VacuumStart() {
  PlayHaptic(engine::HapticPreset::RigidImpact);
}

}  // namespace TolvekCore::Audio
