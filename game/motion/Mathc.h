#pragma once
// Range mapping (in double precision: callers pass floats and narrow the result), a parabolic
// arc between two points, and the road's cross-section curve.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TolvekCore::Helpers {

class Mathc {
 public:
  // Unclamped; equal input bounds divide by zero (IEEE result).
  static double Map(double x, double inMin, double inMax, double outMin, double outMax);
  // As Map, clamped to the output range for rising and falling input ranges alike. With equal
  // input bounds: outMin above the bound, outMax below it, and a division by zero on it.
  static double ClampedMap(double x, double inMin, double inMax, double outMin, double outMax);
  static double Step(double x, double edge) { return x >= edge ? 1.0 : 0.0; }
  // The one input x is tested against both ranges, [minX, minX + width) and
  // [minY, minY + height).
  static bool InSquare(double x, double minX, double minY, double width, double height);

  static float OutSine(float baseValue, float currentLevel);
  static float SquareRoot(float baseValue, float currentLevel);

  // A point of the arc from start to end: the straight line at clamp01(t), lifted by a bump of
  // 4 * height * t * (1 - t) on one component. The bump uses t unclamped, so past t = 1 the
  // point stays at end and sinks below it.
  static engine::Vector2 SmoothCurve(engine::Vector2 start, engine::Vector2 end, float height,
                                     float t);
  static engine::Vector3 SmoothCurveX(engine::Vector3 start, engine::Vector3 end, float height,
                                      float t);
  static engine::Vector3 SmoothCurveY(engine::Vector3 start, engine::Vector3 end, float height,
                                      float t);
  static engine::Vector3 SmoothCurveZ(engine::Vector3 start, engine::Vector3 end, float height,
                                      float t);

  // The road's cross-section: tan(x * x / divisionFactor) * multiplierFactor (radians).
  static float CartesianFormula(float x, float divisionFactor, float multiplierFactor);
};

}  // namespace TolvekCore::Helpers
