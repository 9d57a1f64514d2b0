#pragma once
// The part of a rectangle an image's fill shows: all of it, a horizontal share from one side, or
// a radial sweep from the top around the centre. Screen images and world images share it.
#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class FillMethod : uint8_t { None, Horizontal, Radial360 };
enum class FillOrigin : uint8_t { Left, Right };

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::FillMethod> {
  using M = engine::ui::FillMethod;
  static constexpr EnumName<M> values[] = {
      {M::None, "None"}, {M::Horizontal, "Horizontal"}, {M::Radial360, "Radial360"}};
};
template <>
struct engine::EnumNames<engine::ui::FillOrigin> {
  using O = engine::ui::FillOrigin;
  static constexpr EnumName<O> values[] = {{O::Left, "Left"}, {O::Right, "Right"}};
};

namespace engine::ui {

struct FillSettings {
  FillMethod method = FillMethod::None;
  FillOrigin origin = FillOrigin::Left;  // for horizontal fills
  bool clockwise = true;                 // for radial fills
  float amount = 1.0f;                   // in [0, 1]
};

struct FillShape {
  static constexpr size_t kMaxPoints = 7;
  enum class Kind : uint8_t { Empty, Rect, Polygon } kind = Kind::Empty;
  Rect rect;  // the shown part (Rect), or the whole rectangle (Polygon)
  std::array<Vector2, kMaxPoints> points{};  // a fan around points[0]
  uint8_t pointCount = 0;
};

// In the rectangle's own units (x right, y down).
FillShape ComputeFill(const Rect& r, const FillSettings& fill);

// Where a point of `r` falls in `uv` (both x right, y down), for textured fills.
inline Vector2 UvAt(const Rect& r, const Rect& uv, Vector2 p) {
  float u = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
  float v = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
  return {uv.x + u * uv.width, uv.y + v * uv.height};
}

}  // namespace engine::ui
