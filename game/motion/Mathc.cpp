/*
 * Stateless arithmetic in two main groups. The range functions interpolate linearly in double
 * precision, the clamped form answering out-of-range inputs itself and handing the rest to the
 * plain one. The arc functions add one shared parabola to a straight line and differ in the
 * component they lift.
 */
#include "game/motion/Mathc.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace TolvekCore::Helpers {

namespace {
// Zero at t = 0 and t = 1, and equal to height at t = 0.5. Outside [0, 1] the sign flips: height 2
// at t = 1.5 gives 12 - 18 = -6.
float Bump(float height, float t) {
  return 4.0f * height * t - 4.0f * height * t * t;
}
}  // namespace

double Mathc::Map(double x, double inMin, double inMax, double outMin, double outMax) {
  return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

double Mathc::ClampedMap(double x, double inMin, double inMax, double outMin, double outMax) {
  if (inMin < inMax) {
    if (x < inMin) return outMin;
    if (x > inMax) return outMax;
  } else {
    // A falling input range swaps the tests: mapping 10..0 onto 0..1, x = 12 gives 0 and x = -3
    // gives 1.
    if (x > inMin) return outMin;
    if (x < inMax) return outMax;
  }
  return Map(x, inMin, inMax, outMin, outMax);
}

bool Mathc::InSquare(double x, double minX, double minY, double width, double height) {
  return (Step(x, minX) - Step(x, minX + width)) * (Step(x, minY) - Step(x, minY + height)) == 1.0;
}

float Mathc::OutSine(float baseValue, float currentLevel) {
  return std::sin(currentLevel * engine::Mathf::PI / 2.0f) + baseValue;
}

float Mathc::SquareRoot(float baseValue, float currentLevel) {
  // Adds currentLevel to the power 2.5 as well: level 4 adds 4 + 32. A negative level gives NaN.
  return baseValue + currentLevel + std::sqrt(std::pow(currentLevel, 5.0f));
}

engine::Vector2 Mathc::SmoothCurve(engine::Vector2 start, engine::Vector2 end, float height,
                                   float t) {
  engine::Vector2 base = start + (end - start) * engine::Mathf::Clamp01(t);
  return {base.x, base.y + Bump(height, t)};
}

engine::Vector3 Mathc::SmoothCurveX(engine::Vector3 start, engine::Vector3 end, float height,
                                    float t) {
  engine::Vector3 base = engine::Vector3::Lerp(start, end, t);
  return {base.x + Bump(height, t), base.y, base.z};
}

engine::Vector3 Mathc::SmoothCurveY(engine::Vector3 start, engine::Vector3 end, float height,
                                    float t) {
  engine::Vector3 base = engine::Vector3::Lerp(start, end, t);
  return {base.x, base.y + Bump(height, t), base.z};
}

engine::Vector3 Mathc::SmoothCurveZ(engine::Vector3 start, engine::Vector3 end, float height,
                                    float t) {
  engine::Vector3 base = engine::Vector3::Lerp(start, end, t);
  return {base.x, base.y, base.z + Bump(height, t)};
}

float Mathc::CartesianFormula(float x, float divisionFactor, float multiplierFactor) {
  return std::tan(x * x / divisionFactor) * multiplierFactor;
}

}  // namespace TolvekCore::Helpers
