#pragma once
// The part of buttons and sliders that the pointer drives: an interactable flag and a tint on a
// target graphic that shows the state (normal, pressed, disabled). The UI system routes the
// pointer (finger 0) to the selectable under it: down, drag while held, up.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Selectable : public Component {
 public:
  // The graphic tinted by the state; the graphic on the same object unless set.
  Handle<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return _pressed; }

  // The click and change listeners are wired in code, not authored.
  template <typename Visitor>
  void Fields(Visitor& v) {
    v("interactable", _interactable);
    v("targetGraphic", targetGraphic);
  }

  void Awake() override;
  void OnEnable() override { RefreshTint(); }
  void OnDisable() override;

  // Pointer routing, in screen pixels. `releasedOver`: the pointer went up over this selectable.
  void PointerDown(Vector2 screenPoint);
  void PointerDrag(Vector2 screenPoint) { OnDrag(screenPoint); }
  void PointerUp(Vector2 screenPoint, bool releasedOver);

 protected:
  virtual void OnPress(Vector2 /*screenPoint*/) {}
  virtual void OnDrag(Vector2 /*screenPoint*/) {}
  virtual void OnRelease(Vector2 /*screenPoint*/, bool /*releasedOver*/) {}

 private:
  void RefreshTint();
  bool _interactable = true;
  bool _pressed = false;
};

}  // namespace engine::ui
