#pragma once
// The clocks of the studio services: UTC for event times, a monotonic clock for durations. Tests
// replace them before any producer runs.
#include <chrono>
#include <functional>
#include <string>

namespace TolvekCore::Analytics {

class AnalyticsClock {
 public:
  using Utc = std::chrono::system_clock;
  using Monotonic = std::chrono::steady_clock;

  static Utc::time_point UtcNow();
  static Monotonic::time_point MonotonicNow();

  // Empty functions restore the real clocks.
  static void Replace(std::function<Utc::time_point()> utc,
                      std::function<Monotonic::time_point()> monotonic);
};

// "2024-05-01T12:30:45.1234567Z": UTC, seven digits of the second.
std::string FormatUtc(AnalyticsClock::Utc::time_point time);

}  // namespace TolvekCore::Analytics
