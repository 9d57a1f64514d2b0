#pragma once
// Fades and switches a whole subtree of the canvas at once: alpha multiplies down the subtree;
// a non-interactable group disables every button and slider beneath it; a group that does not
// block raycasts hides its subtree from hit tests.
#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasGroup final : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
  }
};

}  // namespace engine::ui
