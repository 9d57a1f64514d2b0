/*
 * Keeps the pressed and interactable flags and pushes the matching tint to the target graphic
 * after each change. On pointer events the flag and tint are updated before the subclass hook
 * runs.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  // Without this, making it interactable again would bring back the pressed colour.
  if (!interactable) _pressed = false;
  RefreshTint();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  _pressed = false;
  RefreshTint();
}

void Selectable::PointerDown(Vector2 screenPoint) {
  _pressed = true;
  RefreshTint();
  OnPress(screenPoint);
}

void Selectable::PointerUp(Vector2 screenPoint, bool releasedOver) {
  _pressed = false;
  RefreshTint();
  OnRelease(screenPoint, releasedOver);
}

void Selectable::RefreshTint() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  // Disabled is tested first, so it wins over pressed.
  graphic->SetTint(!_interactable ? disabledColor : _pressed ? pressedColor : normalColor);
}

}  // namespace engine::ui
