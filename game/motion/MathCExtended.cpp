/*
 * Maths helpers for smoothing over time, springs, random draws, rotation about a pivot, projection
 * onto a segment, rounding and angles. The Lerp overloads all blend by SmoothingShare, which is
 * the part of the distance to the target that is kept, not the part covered. The vector springs
 * run the scalar one on each axis. Random helpers draw from the engine's shared generator, so
 * adding or reordering draws changes what its other users get.
 */
#include "game/motion/MathCExtended.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/time/Random.h"

namespace TolvekCore::Helpers {

namespace {

using engine::Mathf::Clamp01;
using engine::Mathf::Deg2Rad;
using engine::Mathf::Rad2Deg;

// The clamp matters for a negative deltaTime, where the power exceeds 1 and would push the value
// away from its target.
float SmoothingShare(float rate, float deltaTime) {
  return Clamp01(MathCExtended::LerpRate(rate, deltaTime));
}

float Drawn(float min, float max) {
  return engine::Random::Shared().Range(min, max);
}

}  // namespace

float MathCExtended::LerpRate(float rate, float deltaTime) {
  // This is (1 - rate) to the power 60 * deltaTime, the share left after that time at 60 steps a
  // second. A rate of 0.1 leaves 0.9 after 1/60 s and 0.81 after 1/30 s. A rate of 1 gives
  // log2(0), minus infinity, and so a share of 0 for any positive time.
  return std::exp2(std::log2(1.0f - Clamp01(rate)) * 60.0f * deltaTime);
}

float MathCExtended::Lerp(float value, float target, float rate, float deltaTime) {
  // With a rate of 1 and no elapsed time, LerpRate would multiply minus infinity by zero and give
  // NaN, so the value is returned before the share is computed. The other overloads have the same
  // guard.
  if (deltaTime == 0.0f) return value;
  return target + (value - target) * SmoothingShare(rate, deltaTime);
}

engine::Vector2 MathCExtended::Lerp(engine::Vector2 value, engine::Vector2 target, float rate,
                                    float deltaTime) {
  if (deltaTime == 0.0f) return value;
  return target + (value - target) * SmoothingShare(rate, deltaTime);
}

engine::Vector3 MathCExtended::Lerp(engine::Vector3 value, engine::Vector3 target, float rate,
                                    float deltaTime) {
  if (deltaTime == 0.0f) return value;
  return target + (value - target) * SmoothingShare(rate, deltaTime);
}

engine::Color MathCExtended::Lerp(engine::Color value, engine::Color target, float rate,
                                  float deltaTime) {
  if (deltaTime == 0.0f) return value;
  float t = SmoothingShare(rate, deltaTime);
  return {target.r + (value.r - target.r) * t, target.g + (value.g - target.g) * t,
          target.b + (value.b - target.b) * t, target.a + (value.a - target.a) * t};
}

engine::Quaternion MathCExtended::Lerp(engine::Quaternion value, engine::Quaternion target,
                                       float rate, float deltaTime) {
  if (deltaTime == 0.0f) return value;
  // The ends are swapped because the share counts from the target: 0 gives the target and 1 the
  // old value.
  return engine::Quaternion::Lerp(target, value, SmoothingShare(rate, deltaTime));
}

float MathCExtended::SpringVelocity(float currentValue, float targetValue, float velocity,
                                    float damping, float frequency, float /*speed*/,
                                    float deltaTime) {
  // Turns cycles per second into radians per second. The pull grows with w squared and the drag
  // with w: at frequency 1, a distance of 1, no velocity and a deltaTime of 0.01, the velocity
  // gains about 0.395.
  const float w = 2.0f * engine::Mathf::PI * frequency;
  return velocity + deltaTime * w * w * (targetValue - currentValue) -
         2.0f * deltaTime * w * damping * velocity;
}

void MathCExtended::Spring(float& currentValue, float targetValue, float& velocity, float damping,
                           float frequency, float speed, float deltaTime) {
  float newVelocity =
      SpringVelocity(currentValue, targetValue, velocity, damping, frequency, speed, deltaTime);
  velocity = Lerp(velocity, newVelocity, speed, engine::Time::DeltaTime());
  // The position moves by the velocity just blended, not the one passed in. A speed of 0 keeps the
  // old velocity, so the spring then only drifts.
  currentValue += velocity * deltaTime;
}

void MathCExtended::Spring(engine::Vector2& currentValue, engine::Vector2 targetValue,
                           engine::Vector2& velocity, float damping, float frequency, float speed,
                           float deltaTime) {
  Spring(currentValue.x, targetValue.x, velocity.x, damping, frequency, speed, deltaTime);
  Spring(currentValue.y, targetValue.y, velocity.y, damping, frequency, speed, deltaTime);
}

void MathCExtended::Spring(engine::Vector3& currentValue, engine::Vector3 targetValue,
                           engine::Vector3& velocity, float damping, float frequency, float speed,
                           float deltaTime) {
  Spring(currentValue.x, targetValue.x, velocity.x, damping, frequency, speed, deltaTime);
  Spring(currentValue.y, targetValue.y, velocity.y, damping, frequency, speed, deltaTime);
  Spring(currentValue.z, targetValue.z, velocity.z, damping, frequency, speed, deltaTime);
}

// Each bound counts only when its flag is set. The maximum is tested last, so it wins if the
// bounds cross: 4 with min 5 and max 3 becomes 5, then 3.
float MathCExtended::Clamp(float value, float min, float max, bool clampMin, bool clampMax) {
  if (clampMin && value < min) value = min;
  if (clampMax && value > max) value = max;
  return value;
}

float MathCExtended::RoundToNearestHalf(float a) {
  return a - std::fmod(a, 0.5f);
}

engine::Vector3 MathCExtended::RoundVector3(engine::Vector3 v) {
  using engine::Mathf::RoundHalfToEven;
  // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  return {RoundHalfToEven(v.x), RoundHalfToEven(v.y), RoundHalfToEven(v.z)};
}

engine::Vector2 MathCExtended::RandomVector2(engine::Vector2 min, engine::Vector2 max) {
  float x = Drawn(min.x, max.x);
  float y = Drawn(min.y, max.y);
  return {x, y};
}

engine::Vector3 MathCExtended::RandomVector3(engine::Vector3 min, engine::Vector3 max) {
  float x = Drawn(min.x, max.x);
  float y = Drawn(min.y, max.y);
  float z = Drawn(min.z, max.z);
  return {x, y, z};
}

engine::Vector2 MathCExtended::RandomPointOnCircle(float circleRadius) {
  engine::Vector2 inside;
  // Points outside the unit circle are drawn again to keep directions evenly spread; normalising
  // points from the whole square would favour its diagonals.
  do {
    float x = Drawn(-1.0f, 1.0f);
    float y = Drawn(-1.0f, 1.0f);
    inside = {x, y};
  } while (inside.SqrMagnitude() > 1.0f);
  return inside.Normalized() * circleRadius;
}

engine::Vector3 MathCExtended::RandomPointOnSphere(float sphereRadius) {
  return engine::Random::Shared().InsideUnitSphere().Normalized() * sphereRadius;
}

engine::Vector3 MathCExtended::RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                      float angle) {
  const float a = angle * Deg2Rad;
  const float dx = point.x - pivot.x;
  const float dy = point.y - pivot.y;
  // Turns anticlockwise in the XY plane and returns z as 0 whatever the inputs hold: (1, 0) about
  // the origin by 90 degrees gives (0, 1).
  return {pivot.x + dx * std::cos(a) - dy * std::sin(a),
          pivot.y + dx * std::sin(a) + dy * std::cos(a), 0.0f};
}

engine::Vector3 MathCExtended::RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                      engine::Vector3 angle) {
  return RotatePointAroundPivot(point, pivot, engine::Quaternion::Euler(angle));
}

engine::Vector3 MathCExtended::RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                      engine::Quaternion quaternion) {
  // The rotation acts about the origin, so the pivot is subtracted first and added back
  // afterwards. Unlike the single-angle version, z takes part.
  return pivot + quaternion * (point - pivot);
}

engine::Vector2 MathCExtended::RotateVector2(engine::Vector2 vector, float angle) {
  if (angle == 0.0f) return vector;
  const float a = angle * Deg2Rad;
  return {vector.x * std::cos(a) - vector.y * std::sin(a),
          vector.x * std::sin(a) + vector.y * std::cos(a)};
}

// Measures clockwise from vectorA to vectorB in degrees, so the order of the arguments matters:
// from (1, 0), the vector (0, -1) is at 90 and (0, 1) at 270.
float MathCExtended::AngleBetween(engine::Vector2 vectorA, engine::Vector2 vectorB) {
  float angle = 0.0f;
  const float denominator = std::sqrt(vectorA.SqrMagnitude() * vectorB.SqrMagnitude());
  // A zero or tiny vector has no usable direction; the angle stays 0 and the division is avoided.
  if (denominator >= 1e-15f) {
    // Rounding can carry the quotient just past 1 or -1, where acos would return NaN.
    float cosine =
        engine::Mathf::Clamp(engine::Vector2::Dot(vectorA, vectorB) / denominator, -1.0f, 1.0f);
    angle = std::acos(cosine) * Rad2Deg;
  }
  const float cross = vectorA.x * vectorB.y - vectorA.y * vectorB.x;
  return cross > 0.0f ? 360.0f - angle : angle;
}

engine::Vector3 MathCExtended::ProjectPointOnLine(engine::Vector3 point, engine::Vector3 lineStart,
                                                  engine::Vector3 lineEnd) {
  engine::Vector3 dir = lineEnd - lineStart;
  const float length = dir.Magnitude();
  if (length > 1e-6f) dir = dir / length;
  // s is the distance along the segment from lineStart, held within its length, so a point past an
  // end gives that end: on a segment from x = 0 to 10, a point at x = 12 projects to 10.
  const float s = engine::Mathf::Clamp(engine::Vector3::Dot(point - lineStart, dir), 0.0f, length);
  return lineStart + dir * s;
}

float MathCExtended::DistanceBetweenPointAndLine(engine::Vector3 point, engine::Vector3 lineStart,
                                                 engine::Vector3 lineEnd) {
  return engine::Vector3::Distance(point, ProjectPointOnLine(point, lineStart, lineEnd));
}

int MathCExtended::Sum(std::span<const int> thingsToAdd) {
  // Wraps on overflow instead of leaving it undefined.
  unsigned sum = 0;
  for (int value : thingsToAdd) sum += static_cast<unsigned>(value);
  return static_cast<int>(sum);
}

int MathCExtended::RollADice(int numberOfSides) {
  // Fewer than two sides gives 1 without drawing from the generator.
  if (numberOfSides < 2) return 1;
  return engine::Random::Shared().Range(0, numberOfSides) + 1;
}

bool MathCExtended::Chance(int percent) {
  return percent >= engine::Random::Shared().Range(0, 100);
}

float MathCExtended::Approach(float from, float to, float amount) {
  // The bound stops the last step at the target: from 0 to 10 by 4 goes 4, 8, 10.
  if (from < to) return std::fmin(from + amount, to);
  return std::fmax(from - amount, to);
}

float MathCExtended::Remap(float x, float A, float B, float C, float D) {
  // Linear and not clamped: from 0..10 to 100..200, 5 gives 150 and 12 gives 220. A and B must
  // differ, since their difference is the divisor.
  return (x - A) / (B - A) * (D - C) + C;
}

float MathCExtended::ClampAngle(float angle, float minimumAngle, float maximumAngle) {
  // At most one turn is taken off before the clamp: 370 becomes 10, but 800 becomes 440. Exactly
  // 360 or -360 is left as it is.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::Mathf::Clamp(angle, minimumAngle, maximumAngle);
}

float MathCExtended::RoundToDecimal(float value, int numberOfDecimals) {
  using engine::Mathf::RoundHalfToEven;
  if (numberOfDecimals <= 0) return RoundHalfToEven(value);
  const float scale = 10.0f * static_cast<float>(numberOfDecimals);
  return RoundHalfToEven(value * scale) / scale;
}

float MathCExtended::RoundToClosest(float value, std::span<const float> possibleValues,
                                    bool pickSmallestDistance) {
  if (possibleValues.empty()) return 0.0f;
  float best = possibleValues.front();
  for (float item : possibleValues) {
    const float bestDistance = std::fabs(best - value);
    const float itemDistance = std::fabs(item - value);
    if (bestDistance > itemDistance) {
      best = item;
    } else if (bestDistance == itemDistance && value >= 0.0f) {
      best = pickSmallestDistance ? std::fmin(best, item) : std::fmax(best, item);
    }
  }
  return best;
}

engine::Vector3 MathCExtended::DirectionFromAngle(float angle, float additionalAngle) {
  // Angle 0 points along +z and 90 along +x, on the ground plane; the result has length 1.
  const float a = (angle + additionalAngle) * Deg2Rad;
  return {std::sin(a), 0.0f, std::cos(a)};
}

engine::Vector3 MathCExtended::DirectionFromAngle2D(float angle, float additionalAngle) {
  // Here angle 0 points along +x and 90 along +y, so angles are not interchangeable with
  // DirectionFromAngle.
  const float a = (angle + additionalAngle) * Deg2Rad;
  return {std::cos(a), std::sin(a), 0.0f};
}

}  // namespace TolvekCore::Helpers
