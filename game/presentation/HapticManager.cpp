/*
 * Limits vibrations with a single flag, _canGive: a granted request closes it and a delayed call
 * opens it again after kCooldown.
 */
#include "game/presentation/HapticManager.h"

#include "engine/haptics/Haptics.h"
#include "engine/tween/TweenSystem.h"

namespace TolvekCore::Managers {

using engine::HapticPreset;

void HapticManager::Construct() {
  MakeSingleton<HapticManager>();
}

bool HapticManager::SetEnableHaptic() {
  if (!_canGive) return false;
  _canGive = false;
  engine::Tweens().DelayedCall(*this, kCooldown, [this] { SetCanGiveTrue(); });
  return true;
}

void HapticManager::GiveHaptic(HapticPreset hapticType) {
  if (_isDisable) return;
  // Looked up before the gate is tried, so a None without a clip returns without using up the
  // cooldown.
  const engine::HapticClip* clip = hapticClipDict.Find(hapticType);
  if (!clip && hapticType == HapticPreset::None) return;
  // From here the request counts as given, whichever clip or preset ends up playing.
  if (!SetEnableHaptic()) return;
  engine::Haptics::SetFallbackPreset(hapticType);
  if (!clip) clip = hapticClipDict.Find(HapticPreset::SoftImpact);
  if (clip) {
    engine::Haptics::Play(*clip);
  } else {
    // A dictionary without its SoftImpact entry still gives the preset itself.
    engine::Haptics::Play(hapticType);
  }
}

}  // namespace TolvekCore::Managers
