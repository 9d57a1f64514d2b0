#pragma once
// An authored vibration: pulses of given strength and sharpness at given times. Devices that
// cannot render strength play the pulses as plain on and off.
#include <string>
#include <vector>

namespace engine {

struct HapticPulse {
  float start = 0.0f;      // seconds from the clip's start
  float duration = 0.02f;  // seconds
  float intensity = 1.0f;  // [0, 1]
  float sharpness = 0.5f;  // [0, 1]

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("start", start);
    v("duration", duration);
    v("intensity", intensity);
    v("sharpness", sharpness);
  }
};

struct HapticClip {
  std::string name;
  std::vector<HapticPulse> pulses;  // in start order

  // Authored as {"name": ..., "pulses": [{"start", "duration", "intensity", "sharpness"}, ...]}.
  template <typename Visitor>
  void Fields(Visitor& v) {
    v("name", name);
    v("pulses", pulses);
  }

  float Length() const;
  // Alternating vibrate and pause lengths in milliseconds, starting with a vibration; pulses
  // that overlap the previous one extend it. Appends to `out`.
  void AppendVibrationPattern(std::vector<int>& out) const;
};

}  // namespace engine
