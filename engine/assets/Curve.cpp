/*
 * Keeps keys sorted by time, in SetKeys and AddKey, so that Evaluate can binary search for the two
 * keys around a time and blend them with a cubic.
 */
#include "engine/assets/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}

float HermiteSegment(const Keyframe& from, const Keyframe& to, float time) {
  float span = to.time - from.time;
  if (!(span > 0.0f)) return to.value;
  // An infinite slope on either side holds the left value until the next key.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  float t = (time - from.time) / span;
  float t2 = t * t;
  float t3 = t2 * t;
  float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
  float h10 = t3 - 2.0f * t2 + t;
  float h01 = -2.0f * t3 + 3.0f * t2;
  float h11 = t3 - t2;
  // Tangents are per unit time while t runs from 0 to 1, hence the factor span. EaseInOut(0, 0, 1,
  // 10) at 0.25 has h01 = 0.15625, giving 1.5625.
  return h00 * from.value + h10 * span * from.outTangent + h01 * to.value +
         h11 * span * to.inTangent;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
  return Curve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void Curve::SetKeys(std::vector<Keyframe> keys) {
  _keys = std::move(keys);
  std::stable_sort(_keys.begin(), _keys.end(), EarlierThan);
}

int Curve::AddKey(Keyframe key) {
  // A key goes after those of equal time: adding time 1 to keys at 0, 1, 1, 2 returns 3.
  auto index = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierThan) - _keys.begin();
  _keys.insert(_keys.begin() + index, key);
  return static_cast<int>(index);
}

float Curve::FirstKeyTime() const {
  return _keys.empty() ? 0.0f : _keys.front().time;
}

float Curve::LastKeyTime() const {
  return _keys.empty() ? 0.0f : _keys.back().time;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  // NaN would fail both range tests below and send the search to end().
  if (std::isnan(time)) time = _keys.front().time;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // time now lies strictly between the first and last keys, so next and next - 1 both exist.
  Keyframe probe{time};
  auto next = std::upper_bound(_keys.begin(), _keys.end(), probe, EarlierThan);
  return HermiteSegment(*(next - 1), *next, time);
}

}  // namespace engine
