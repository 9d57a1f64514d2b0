#pragma once
// An axis-aligned rectangle in screen-space units: x right, y down, from the top left corner.
#include "engine/math/Vector2.h"

namespace engine::ui {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so a point on the border of two touching rectangles hits both.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Rect Scaled(float s) const { return {x * s, y * s, width * s, height * s}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
