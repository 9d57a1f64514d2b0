/*
 * Measures the seconds between successive calls on a monotonic clock, with 1/60 second standing in
 * at first.
 */
#include "engine/time/TimeSource.h"

namespace engine {

float RealTimeSource::NextFrameDelta() {
  auto now = std::chrono::steady_clock::now();
  if (!_started) {
    _started = true;
    _last = now;
    return 1.0f / 60.0f;
  }
  std::chrono::duration<float> elapsed = now - _last;
  _last = now;
  return elapsed.count();
}

}  // namespace engine
