#pragma once
// Scalar helpers shared by the engine and the game.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Wraps t into [0, length); used for angles and looping timers.
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
inline float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
inline float Sign(float f) {
  return f >= 0.0f ? 1.0f : -1.0f;
}
// True when two floats are equal up to a tolerance scaled by their size.
inline bool Approximately(float a, float b) {
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
}

// Rounding. Halves go to the even neighbour unless a caller asks for floor or ceiling.
inline float RoundHalfToEven(float f) {
  return std::nearbyint(f);
}
inline double RoundHalfToEven(double d) {
  return std::nearbyint(d);
}

// Float-to-int conversion that never overflows: NaN becomes 0, out-of-range values clamp to the
// int range. Every conversion of a value that may be non-finite goes through here.
template <typename Int = int>
inline Int SaturatingCast(double value) {
  if (std::isnan(value)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (value <= lo) return std::numeric_limits<Int>::min();
  if (value >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}
// a + b held at the bounds of the type instead of wrapping: counters that grow stop at the top.
template <typename Int>
constexpr Int SaturatingAdd(Int a, Int b) {
  Int sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
inline int RoundToInt(float f) {
  return SaturatingCast(std::nearbyint(static_cast<double>(f)));
}
inline int FloorToInt(float f) {
  return SaturatingCast(std::floor(static_cast<double>(f)));
}
inline int CeilToInt(float f) {
  return SaturatingCast(std::ceil(static_cast<double>(f)));
}
inline int TruncToInt(float f) {
  return SaturatingCast(std::trunc(static_cast<double>(f)));
}

}  // namespace engine::Mathf
