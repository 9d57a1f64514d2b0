/*
 * Maps a gun property's level through its curve to a real value, and searches the curve for the
 * reverse authoring step. Both directions rescale by the same sampled span, and both do nothing
 * while the property is frozen.
 */
#include "game/weapon/GunPropertyContainer.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/motion/Mathc.h"

namespace TolvekGame::InGame {

using TolvekCore::Helpers::Mathc;

namespace {

float ClampedMap(float x, float inMin, float inMax, float outMin, float outMax) {
  return static_cast<float>(Mathc::ClampedMap(x, inMin, inMax, outMin, outMax));
}

}  // namespace

GunPropertyContainer::SampledSpan GunPropertyContainer::SampleSpan() const {
  SampledSpan span{999.0f, -999.0f};
  // The callers return early for steps below 0.01, so a zero step never reaches this loop.
  for (float t = 0.0f; t <= 1.0f; t += curvePrecision) {
    const float sample = curve.Evaluate(t);
    if (sample < span.smallest) span.smallest = sample;
    if (sample > span.largest) span.largest = sample;
  }
  return span;
}

void GunPropertyContainer::UpdateRealValue() {
  if (Frozen()) return;
  // With a level range of 0 to 10 and keys from 0 to 1, level 5 gives time 0.5.
  const float t =
      ClampedMap(Level(), rangeMin, rangeMax, curve.FirstKeyTime(), curve.LastKeyTime());
  const float v = curve.Evaluate(t);
  const SampledSpan span = SampleSpan();
  // A flat curve leaves no span to map from: that authoring error reads as the lowest value.
  if (!(span.largest > span.smallest)) {
    realValue = realMin;
    return;
  }
  // The curve may exceed its sampled span between samples, and the clamp then pins the result to
  // realMin or realMax.
  realValue = ClampedMap(v, span.smallest, span.largest, realMin, realMax);
}

void GunPropertyContainer::ResetTemporaryUpgrades() {
  temporaryUpgrade = 0.0f;
  UpdateRealValue();
}

void GunPropertyContainer::ValidateBaseValue() {
  if (Frozen()) return;
  const float bonuses = temporaryUpgrade + permanentUpgrade;
  const float tFirst = curve.FirstKeyTime();
  const float tLast = curve.LastKeyTime();
  const float a = ClampedMap(bonuses, rangeMin, rangeMax, tFirst, tLast);
  const SampledSpan span = SampleSpan();
  const float b = ClampedMap(realValue, realMin, realMax, span.smallest, span.largest);
  float c = 0.0f;
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) * 0.001f;
    if (std::fabs(curve.Evaluate(t) - b) <= 0.01f) c = t;
  }
  // A c of 0 means no match or a match only at time 0; for a positive b both leave baseValue
  // unchanged.
  if (b > 0.0f && c <= 0.0f) return;
  baseValue = ClampedMap(c - a, tFirst, tLast, rangeMin, rangeMax - bonuses);
  realValue = engine::Mathf::Clamp(realValue, realMin, realMax);
}

}  // namespace TolvekGame::InGame
