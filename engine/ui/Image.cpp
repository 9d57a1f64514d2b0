#include "engine/ui/Image.h"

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

void Image::SetFillAmount(float amount) {
  _fillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::AppendDrawItems(const Rect& screenRect, float /*scale*/, float alpha,
                            DrawList& out) const {
  Color c = DrawColor(alpha);
  if (fillMethod != FillMethod::None && _fillAmount <= 0.0f) return;
  if (fillMethod == FillMethod::Radial360 && _fillAmount < 1.0f) {
    AppendRadial(screenRect, c, out);
    return;
  }
  DrawItem item;
  item.kind = DrawKind::Rect;
  item.rect = screenRect;
  item.color = c;
  if (fillMethod == FillMethod::Horizontal) {
    float filled = screenRect.width * _fillAmount;
    if (fillOrigin == FillOrigin::Right) item.rect.x += screenRect.width - filled;
    item.rect.width = filled;
  }
  out.Add(item);
}

void Image::AppendRadial(const Rect& r, Color c, DrawList& out) const {
  const float end = _fillAmount * 2.0f * Mathf::PI;
  // The corners, in the order the sweep meets them.
  const float corner = std::atan2(r.width, r.height);
  const float corners[4] = {corner, Mathf::PI - corner, Mathf::PI + corner,
                            2.0f * Mathf::PI - corner};
  DrawItem item;
  item.kind = DrawKind::Polygon;
  item.rect = r;
  item.color = c;
  item.points[item.pointCount++] = r.Center();
  item.points[item.pointCount++] = BoundaryPoint(r, 0.0f, fillClockwise);
  for (float angle : corners) {
    if (angle < end) item.points[item.pointCount++] = BoundaryPoint(r, angle, fillClockwise);
  }
  item.points[item.pointCount++] = BoundaryPoint(r, end, fillClockwise);
  out.Add(item);
}

}  // namespace engine::ui
