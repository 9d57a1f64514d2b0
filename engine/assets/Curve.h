#pragma once
#include <vector>

namespace engine {

// One key of a curve: the value at a time, and the slopes (value per unit time) of the curve
// arriving at and leaving the key. An infinite slope makes the segment a step.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  bool operator==(const Keyframe&) const = default;
};

// A keyframed float function of time, as designers author it. Between two keys the curve is a
// cubic Hermite spline built from the keys' values and tangents; before the first key it holds
// the first value and after the last key the last value. A curve with no keys evaluates to 0.
class Curve {
 public:
  Curve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit Curve(std::vector<Keyframe> keys);

  // Flat tangents at both ends: a smooth start and stop between (t0, v0) and (t1, v1).
  static Curve EaseInOut(float t0, float v0, float t1, float v1);
  // A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  int Length() const { return static_cast<int>(_keys.size()); }
  bool Empty() const { return _keys.empty(); }
  // Times of the first and last keys; 0 for a curve with no keys.
  float FirstKeyTime() const;
  float LastKeyTime() const;

  // Inserts a key in time order and returns its index.
  int AddKey(Keyframe key);
  void SetKeys(std::vector<Keyframe> keys);

  bool operator==(const Curve&) const = default;

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
