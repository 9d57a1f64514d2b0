#pragma once
// What a canvas asks a renderer to draw in one frame: solid rectangles, filled shapes and text
// runs in screen pixels (x right, y down from the top left), in back-to-front order. The list
// keeps its storage from frame to frame, and text runs point into their labels, so the list is
// valid until the labels change.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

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

enum class DrawKind : uint8_t {
  Rect,     // `rect` filled with `color`
  Polygon,  // a triangle fan around points[0], through points[1..pointCount-1]
  Text,     // `text` laid out inside `rect`
};

struct DrawItem {
  static constexpr size_t kMaxPoints = 7;

  DrawKind kind = DrawKind::Rect;
  Rect rect;
  Color color;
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

// Draws a frame's canvas items; the render module implements it.
class DrawListRenderer {
 public:
  virtual ~DrawListRenderer() = default;
  virtual void Draw(const DrawList& list, Vector2Int screen) = 0;
};

}  // namespace engine::ui
