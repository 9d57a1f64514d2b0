/*
 * Turns an image into at most one draw item. ComputeFill cuts the screen rectangle down to the
 * filled shape, and the item pairs that shape with the sprite area belonging to it. The code also
 * reads and writes UI rectangles as JSON arrays of four numbers.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void FieldKind<ui::Rect>::Read(const Json& json, ui::Rect& value, FieldContext&) {
  if (!json.is_array() || json.size() != 4)
    detail::ThrowFieldError("expected [x, y, width, height], got " + detail::Describe(json));
  value = {detail::ReadFloat(json[0]), detail::ReadFloat(json[1]), detail::ReadFloat(json[2]),
           detail::ReadFloat(json[3])};
}

Json FieldKind<ui::Rect>::Write(const ui::Rect& value, FieldContext&) {
  return Json::array({detail::FloatJson(value.x), detail::FloatJson(value.y),
                      detail::FloatJson(value.width), detail::FloatJson(value.height)});
}

}  // namespace engine

namespace engine::ui {

void Image::SetFillAmount(float amount) {
  _fillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::AppendDrawItems(const Rect& screenRect, float /*scale*/, float alpha,
                            DrawList& out) const {
  FillShape shape = ComputeFill(screenRect, {fillMethod, fillOrigin, fillClockwise, _fillAmount});
  // Reached when a fill method is set and the amount is 0, so an empty fill adds no item.
  if (shape.kind == FillShape::Kind::Empty) return;
  DrawItem item;
  item.color = DrawColor(alpha);
  item.texture = sprite.get();
  item.rect = shape.rect;
  if (shape.kind == FillShape::Kind::Polygon) {
    item.kind = DrawKind::Polygon;
    // The points alone cut the shape: item.rect stays the whole rectangle, so the uv stays whole
    // too.
    item.uv = uvRect;
    item.points = shape.points;
    item.pointCount = shape.pointCount;
  } else {
    item.kind = DrawKind::Rect;
    // The shown part of the rectangle shows the same part of the sprite.
    Vector2 a = UvAt(screenRect, uvRect, {shape.rect.x, shape.rect.y});
    // A 200 wide image at x 0, filled 0.25 from the right, shows x 150 to 200, so with a full
    // uvRect u runs from 0.75 to 1.
    Vector2 b = UvAt(screenRect, uvRect,
                     {shape.rect.x + shape.rect.width, shape.rect.y + shape.rect.height});
    item.uv = {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  out.Add(item);
}

}  // namespace engine::ui
