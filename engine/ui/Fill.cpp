#include "engine/ui/Fill.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::ui {

namespace {

// The point where a ray from the centre, `angle` radians from straight up, leaves the rectangle.
// On a y-down screen, (sin, -cos) turns clockwise as the angle grows.
Vector2 BoundaryPoint(const Rect& r, float angle, bool clockwise) {
  Vector2 dir{std::sin(angle) * (clockwise ? 1.0f : -1.0f), -std::cos(angle)};
  float halfWidth = r.width * 0.5f;
  float halfHeight = r.height * 0.5f;
  float t = Mathf::Infinity;
  if (std::fabs(dir.x) > 1e-6f) t = halfWidth / std::fabs(dir.x);
  if (std::fabs(dir.y) > 1e-6f) t = std::fmin(t, halfHeight / std::fabs(dir.y));
  return r.Center() + dir * t;
}

}  // namespace

FillShape ComputeFill(const Rect& r, const FillSettings& fill) {
  FillShape shape;
  if (fill.method != FillMethod::None && fill.amount <= 0.0f) return shape;
  shape.rect = r;
  if (fill.method == FillMethod::Radial360 && fill.amount < 1.0f) {
    shape.kind = FillShape::Kind::Polygon;
    const float end = fill.amount * 2.0f * Mathf::PI;
    // The corners, in the order the sweep meets them.
    const float corner = std::atan2(r.width, r.height);
    const float corners[4] = {corner, Mathf::PI - corner, Mathf::PI + corner,
                              2.0f * Mathf::PI - corner};
    shape.points[shape.pointCount++] = r.Center();
    shape.points[shape.pointCount++] = BoundaryPoint(r, 0.0f, fill.clockwise);
    for (float angle : corners) {
      if (angle < end) shape.points[shape.pointCount++] = BoundaryPoint(r, angle, fill.clockwise);
    }
    shape.points[shape.pointCount++] = BoundaryPoint(r, end, fill.clockwise);
    return shape;
  }
  shape.kind = FillShape::Kind::Rect;
  if (fill.method == FillMethod::Horizontal) {
    float filled = r.width * fill.amount;
    if (fill.origin == FillOrigin::Right) shape.rect.x += r.width - filled;
    shape.rect.width = filled;
  }
  return shape;
}

}  // namespace engine::ui
