#pragma once
// Where a UI element lies inside its parent's rectangle. Anchors and pivot are fractions of the
// parent's rectangle from its top left corner ((0, 0) top left, (1, 1) bottom right); positions
// and sizes are canvas units, y down. With both anchors at one point the element has a fixed
// size placed relative to that point; with anchors apart it stretches with its parent, and
// `sizeDelta` is how much larger than the anchor box it is.
//
// An object under a canvas without a RectTransform takes its parent's rectangle.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform final : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  // From the anchor point (the anchor box at the pivot's fractions) to the pivot.
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("anchoredPosition", anchoredPosition);
    v("sizeDelta", sizeDelta);
  }

  // A fixed-size element whose pivot sits `position` away from one anchor point.
  void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotFraction = {0.5f, 0.5f});
  // Fills the parent, inset by `inset` canvas units on every side.
  void Stretch(float inset = 0.0f);

  // The rectangle inside a parent rectangle, both in canvas units.
  Rect Resolve(const Rect& parent) const;

  // As laid out by the last layout pass of the UI system (each hit test and each drawn frame).
  Rect CanvasRect() const { return _canvasRect; }
  Rect ScreenRect() const { return _canvasRect.Scaled(_scale); }

 private:
  friend class UISystem;
  Rect _canvasRect;
  float _scale = 1.0f;
};

}  // namespace engine::ui
