#pragma once
// The root of a screen overlay. Its children are laid out in canvas units, a screen of the
// reference resolution scaled to fit the real one, so a layout authored for 1080x1920 keeps its
// proportions on every phone. Canvases draw in ascending sorting order, later ones on top.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class UISystem;

class Canvas final : public Component {
 public:
  Vector2 referenceResolution{1080.0f, 1920.0f};
  // 0 scales by the width ratio, 1 by the height ratio, in between a geometric blend of both.
  float matchWidthOrHeight = 0.0f;

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Screen pixels per canvas unit on a screen of `screen` pixels.
  float ScaleFactor(Vector2Int screen) const;
  // The whole canvas, in canvas units.
  Rect CanvasRect(Vector2Int screen) const;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
    v("sortingOrder", _sortingOrder);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortingOrder = 0;
  UISystem* _system = nullptr;
};

}  // namespace engine::ui
