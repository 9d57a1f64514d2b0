#pragma once
// Frame-rate-independent smoothing and springs, clamping and rounding, remapping, random points
// and rotations about a pivot. Single precision throughout; angles in degrees. The random helpers
// draw from the engine's shared seeded generator.
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TolvekCore::Helpers {

class MathCExtended {
 public:
  // The share of a gap left after deltaTime when a share `rate` of it is closed every 1/60 s.
  static float LerpRate(float rate, float deltaTime);
  // `value` smoothed towards `target`; unchanged when deltaTime is 0.
  static float Lerp(float value, float target, float rate, float deltaTime);
  static engine::Vector2 Lerp(engine::Vector2 value, engine::Vector2 target, float rate,
                              float deltaTime);
  static engine::Vector3 Lerp(engine::Vector3 value, engine::Vector3 target, float rate,
                              float deltaTime);
  static engine::Color Lerp(engine::Color value, engine::Color target, float rate, float deltaTime);
  static engine::Quaternion Lerp(engine::Quaternion value, engine::Quaternion target, float rate,
                                 float deltaTime);

  // `speed` is part of the shared spring signature and does not enter the velocity.
  static float SpringVelocity(float currentValue, float targetValue, float velocity, float damping,
                              float frequency, float speed, float deltaTime);
  // One spring step. The velocity is eased towards the new one by `speed` over the engine's
  // frame delta (not deltaTime): speed 1 takes it at once, speed 0 keeps the old one.
  static void Spring(float& currentValue, float targetValue, float& velocity, float damping,
                     float frequency, float speed, float deltaTime);
  static void Spring(engine::Vector2& currentValue, engine::Vector2 targetValue,
                     engine::Vector2& velocity, float damping, float frequency, float speed,
                     float deltaTime);
  static void Spring(engine::Vector3& currentValue, engine::Vector3 targetValue,
                     engine::Vector3& velocity, float damping, float frequency, float speed,
                     float deltaTime);

  static float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
  // Towards zero onto a multiple of 0.5: 1.7 gives 1.5, -1.7 gives -1.5.
  static float RoundToNearestHalf(float a);
  static engine::Vector2 Vector3ToVector2(engine::Vector3 v) { return {v.x, v.y}; }
  static engine::Vector3 Vector2ToVector3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
  static engine::Vector3 Vector2ToVector3(engine::Vector2 v, float newZValue) {
    return {v.x, v.y, newZValue};
  }
  // Halves go to the even neighbour.
  static engine::Vector3 RoundVector3(engine::Vector3 v);

  // Each component uniform in [min, max] of that component, drawn x first.
  static engine::Vector2 RandomVector2(engine::Vector2 min, engine::Vector2 max);
  static engine::Vector3 RandomVector3(engine::Vector3 min, engine::Vector3 max);
  // A random direction in the plane times the radius (zero in the rare draw at the centre).
  static engine::Vector2 RandomPointOnCircle(float circleRadius);
  static engine::Vector3 RandomPointOnSphere(float sphereRadius);

  // About z in the plane; the result's z is 0.
  static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                float angle);
  static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                engine::Vector3 angle);
  static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                engine::Quaternion quaternion);
  // Counter-clockwise.
  static engine::Vector2 RotateVector2(engine::Vector2 vector, float angle);
  // Unsigned angle, reported as 360 minus it when b lies counter-clockwise of a.
  static float AngleBetween(engine::Vector2 vectorA, engine::Vector2 vectorB);

  // Onto the segment, never beyond its ends.
  static engine::Vector3 ProjectPointOnLine(engine::Vector3 point, engine::Vector3 lineStart,
                                            engine::Vector3 lineEnd);
  static float DistanceBetweenPointAndLine(engine::Vector3 point, engine::Vector3 lineStart,
                                           engine::Vector3 lineEnd);

  static int Sum(std::span<const int> thingsToAdd);
  // In [1, numberOfSides]; 1 when there are fewer than two sides.
  static int RollADice(int numberOfSides);
  // percent >= a draw in [0, 99]: a chance of 0 still succeeds once in a hundred, which the
  // callers' odds were tuned with.
  static bool Chance(int percent);
  static float Approach(float from, float to, float amount);
  // Unclamped; A equal to B divides by zero (IEEE result).
  static float Remap(float x, float A, float B, float C, float D);
  // Brought once into [-360, 360], then clamped.
  static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
  // Scales by 10 * numberOfDecimals, not by a power of ten: RoundToDecimal(1.26, 2) is
  // round(25.2) / 20 = 1.25. Displayed values were tuned with this rounding, so it stays.
  static float RoundToDecimal(float value, int numberOfDecimals);
  // The candidate closest to value; 0 for no candidates. On an exact tie (value >= 0 only) the
  // smaller wins with pickSmallestDistance, the larger without; below 0 the earlier one stays.
  static float RoundToClosest(float value, std::span<const float> possibleValues,
                              bool pickSmallestDistance);
  // In the ground plane, 0 degrees along +z: (sin a, 0, cos a).
  static engine::Vector3 DirectionFromAngle(float angle, float additionalAngle);
  // (cos a, sin a, 0).
  static engine::Vector3 DirectionFromAngle2D(float angle, float additionalAngle);
};

}  // namespace TolvekCore::Helpers
