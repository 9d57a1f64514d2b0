#pragma once
// A button: a press that is released over it, while it is interactable, invokes `OnClick`.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button final : public Selectable {
 public:
  Event<> OnClick;

 protected:
  void OnRelease(Vector2 /*screenPoint*/, bool releasedOver) override {
    if (releasedOver) OnClick.Invoke();
  }
};

}  // namespace engine::ui
