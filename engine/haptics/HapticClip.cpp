/*
 * Measures a clip and flattens its pulses into on and off times, merging pulses that touch or
 * overlap and ignoring sharpness and differences in strength.
 */
#include "engine/haptics/HapticClip.h"

#include <cmath>

namespace engine {

namespace {
int Milliseconds(float seconds) {
  return static_cast<int>(std::lround(seconds * 1000.0f));
}
}  // namespace

float HapticClip::Length() const {
  float end = 0.0f;
  // The last pulse to start need not be the last to end, so every end is compared.
  for (const HapticPulse& p : pulses) end = std::fmax(end, p.start + p.duration);
  return end;
}

void HapticClip::AppendVibrationPattern(std::vector<int>& out) const {
  // `out` may already hold entries; this marks where the clip's own pattern begins.
  const size_t first = out.size();
  float onSince = 0.0f;
  float onUntil = -1.0f;  // no vibration yet
  for (const HapticPulse& p : pulses) {
    // Silent or empty pulses are skipped, so their time becomes part of a pause.
    if (p.intensity <= 0.0f || p.duration <= 0.0f) continue;
    if (onUntil >= 0.0f && p.start <= onUntil) {
      onUntil = std::fmax(onUntil, p.start + p.duration);
      continue;
    }
    // A gap closes the current vibration. Pulses at 0.1 to 0.15 s and 0.2 to 0.25 s give 0, 100,
    // 50, 50, 50.
    if (onUntil >= 0.0f) {
      out.push_back(Milliseconds(onUntil - onSince));
      out.push_back(Milliseconds(p.start - onUntil));
    } else if (p.start > 0.0f && out.size() == first) {
      // A pattern starts with a vibration: a leading pause is a zero-length one.
      out.push_back(0);
      out.push_back(Milliseconds(p.start));
    }
    onSince = p.start;
    onUntil = p.start + p.duration;
  }
  if (onUntil >= 0.0f) out.push_back(Milliseconds(onUntil - onSince));
}

}  // namespace engine
