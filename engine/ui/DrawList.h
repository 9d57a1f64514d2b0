#pragma once
// What the canvases draw: solid rectangles, filled shapes and text runs in screen pixels (x
// right, y down from the top left), back to front. The list keeps its storage from frame to
// frame; text runs point into their labels, so the list is valid until the labels change.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::TextAnchor> {
  using A = engine::ui::TextAnchor;
  static constexpr EnumName<A> values[] = {
      {A::UpperLeft, "UpperLeft"},       {A::UpperCenter, "UpperCenter"},
      {A::UpperRight, "UpperRight"},     {A::MiddleLeft, "MiddleLeft"},
      {A::MiddleCenter, "MiddleCenter"}, {A::MiddleRight, "MiddleRight"},
      {A::LowerLeft, "LowerLeft"},       {A::LowerCenter, "LowerCenter"},
      {A::LowerRight, "LowerRight"},
  };
};

namespace engine {
class Texture;
}  // namespace engine

namespace engine::ui {

enum class DrawKind : uint8_t {
  Rect,     // `rect` filled with `color` (times `texture` over `uv`, when there is one)
  Polygon,  // a triangle fan around points[0], through points[1..pointCount-1]; a texture
            // maps `rect` onto `uv`
  Text,     // `text` laid out inside `rect`
};

struct DrawItem {
  static constexpr size_t kMaxPoints = 7;

  DrawKind kind = DrawKind::Rect;
  Rect rect;
  Color color;
  const Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  std::array<Vector2, kMaxPoints> points{};
  uint8_t pointCount = 0;
  std::string_view text;
  float fontSize = 0.0f;  // pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

class DrawList {
 public:
  void Clear() { _items.clear(); }
  void Add(const DrawItem& item) { _items.push_back(item); }
  const std::vector<DrawItem>& Items() const { return _items; }

 private:
  std::vector<DrawItem> _items;
};

}  // namespace engine::ui
