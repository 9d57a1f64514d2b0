#pragma once
// Vibrations: each preset maps to an authored haptic clip (SoftImpact's clip serves the presets
// without one), and one vibration at most is given per half second; requests in between are
// dropped, not queued. `None` asks for no vibration: without a clip of its own it plays nothing
// and leaves the gate open for the next real one.
#include "engine/assets/SerializedDictionary.h"
#include "engine/haptics/HapticClip.h"
#include "engine/haptics/HapticPreset.h"
#include "game/core/ManagerBase.h"

namespace TolvekCore::Managers {

class HapticManager : public ManagerBase {
 public:
  static constexpr float kCooldown = 0.5f;  // seconds of scaled time

  // Must hold SoftImpact, the clip of every preset that has none.
  engine::SerializedDictionary<engine::HapticPreset, engine::HapticClip> hapticClipDict;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("hapticClipDict", hapticClipDict);
  }

  void Construct() override;

  void GiveHaptic(engine::HapticPreset hapticType);
  // The cooldown gate: true when a vibration may be given now, which closes it for kCooldown.
  bool SetEnableHaptic();
  void SetCanGiveTrue() { _canGive = true; }
  bool CanGive() const { return _canGive; }

  bool IsDisable() const { return _isDisable; }
  void SetIsDisable(bool disable) { _isDisable = disable; }

 private:
  bool _isDisable = false;
  bool _canGive = true;
};

}  // namespace TolvekCore::Managers
