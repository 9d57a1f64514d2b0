#pragma once
// The one way sounds and vibrations are played: the vibration through the haptic manager, the
// sound through the audio manager on the source its kind names. A missing manager skips its
// half silently.
#include "engine/haptics/HapticPreset.h"
#include "game/presentation/SfxClipData.h"

namespace TolvekCore::Audio {

class PlayFx {
 public:
  static void PlaySfx(const SfxClipData& clipData, bool overrideFx = false);
  static void PlayHaptic(engine::HapticPreset hapticType, bool overrideFx = false);

  // The audio manager's shared effects.
  static void BasicHit();
  static void Critical();
  static void Shake();
  static void ObstaclePlayerHitSfx();
  static void ObstacleBulletHitSfx();

  static void VacuumStart();  // a rigid-impact vibration
  static void Purchase() {}
  static void OfferClick() {}
};

}  // namespace TolvekCore::Audio
