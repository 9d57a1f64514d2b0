/*
 * Sends pointer positions and set values through one clamp, then shows the value by moving only
 * the horizontal anchors of the fill and handle, leaving their sizes and offsets alone.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

void Slider::SetValue(float value) {
  float before = _value;
  SetValueWithoutNotify(value);
  // Compared after clamping, so setting 1.5 on a slider already at 1 notifies nobody.
  if (_value != before) OnValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = Clamped(value);
  UpdateVisuals();
}

float Slider::Clamped(float value) {
  return std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
}

void Slider::SetValueFromPoint(Vector2 screenPoint) {
  const RectTransform* own = GetComponent<RectTransform>();
  if (!own) return;
  Rect r = own->ScreenRect();
  if (r.width <= 0.0f) return;
  // With the rectangle at x 100 and 200 wide, a pointer at 150 gives 0.25; a drag past either end
  // is clamped.
  SetValue((screenPoint.x - r.x) / r.width);
}

void Slider::UpdateVisuals() {
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = _value;
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin.x = _value;
    handle->anchorMax.x = _value;
  }
}

}  // namespace engine::ui
