#pragma once
// Vibrates the phone through the browser's vibration call, where the browser has one (the
// call is ignored elsewhere, as on desktop browsers).
#ifdef __EMSCRIPTEN__
#include <vector>

#include "engine/haptics/Haptics.h"

namespace engine {

class WebHapticBackend final : public HapticBackend {
 public:
  void PlayPreset(HapticPreset preset) override;
  void PlayClip(const HapticClip& clip, HapticPreset fallback) override;

 private:
  std::vector<int> _pattern;
};

}  // namespace engine
#endif
