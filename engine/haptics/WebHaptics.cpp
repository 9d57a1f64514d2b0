/*
 * Turns presets and clips into on/off patterns and hands them to the browser, in Emscripten builds
 * alone.
 */
#ifdef __EMSCRIPTEN__
#include "engine/haptics/WebHaptics.h"

#include <emscripten/emscripten.h>

namespace {

// An on/off pattern in milliseconds, as the browser takes it.
EM_JS(void, Vibrate, (const int* pattern, int count), {
  if (!navigator.vibrate || count <= 0) return;
  navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});

}  // namespace

namespace engine {

void WebHapticBackend::PlayPreset(HapticPreset preset) {
  std::span<const int> pattern = VibrationPattern(preset);
  Vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

void WebHapticBackend::PlayClip(const HapticClip& clip, HapticPreset) {
  // The buffer is kept between clips to reuse its memory, so the previous clip's lengths are
  // dropped before new ones go in.
  _pattern.clear();
  clip.AppendVibrationPattern(_pattern);
  Vibrate(_pattern.data(), static_cast<int>(_pattern.size()));
}

}  // namespace engine
#endif
