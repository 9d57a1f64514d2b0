#pragma once
// Where a host gets each frame's length from.
#include <chrono>

namespace engine {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds since the previous call (the first call gives one nominal frame).
  virtual float NextFrameDelta() = 0;
};

// Every frame lasts exactly the same time, so headless runs are deterministic.
class FixedTimeSource final : public TimeSource {
 public:
  explicit FixedTimeSource(float frameSeconds = 1.0f / 60.0f) : _frameSeconds(frameSeconds) {}
  float NextFrameDelta() override { return _frameSeconds; }
  void SetFrameSeconds(float seconds) { _frameSeconds = seconds; }

 private:
  float _frameSeconds;
};

// Reads a monotonic clock.
class RealTimeSource final : public TimeSource {
 public:
  float NextFrameDelta() override;

 private:
  std::chrono::steady_clock::time_point _last{};
  bool _started = false;
};

}  // namespace engine
