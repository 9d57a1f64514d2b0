#pragma once
// Places the active children of its object in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup) inside the object's rectangle less `padding`, `spacing` apart, in
// child order. Each child keeps its own size (its RectTransform's sizeDelta) unless the group
// controls that axis: along the row, controlled children share the room equally; across it, they
// fill it. `childAlignment` places the block of children (and each child across the row) in the
// padded rectangle. Like any layout driver it rewrites the children's RectTransforms (anchors and
// pivot at the top left, position and size), every layout pass, so what the game reads back is
// where they are. Children without a RectTransform are left alone.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
  }
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("padding", padding);
    v("spacing", spacing);
    v("childAlignment", childAlignment);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
  }

  // Lays the children out inside `rect` (canvas units), as the UI system does on every walk.
  void Arrange(const Rect& rect);

 protected:
  explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  bool _vertical;
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine::ui
