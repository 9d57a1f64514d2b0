#pragma once
// A horizontal slider with a value in [0, 1]. Pressing or dragging on it sets the value from the
// pointer's position across its rectangle; the fill rectangle (if set) grows from the left to the
// value and the handle (if set) sits at it.
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace engine::ui {

class Slider final : public Selectable {
 public:
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Event<float> OnValueChanged;

  float Value() const { return _value; }
  // Clamped to [0, 1] (NaN reads as 0); notifies only when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  template <typename Visitor>
  void Fields(Visitor& v) {
    Selectable::Fields(v);
    v("value", _value);
    v("fillRect", fillRect);
    v("handleRect", handleRect);
    // An authored value is held to [0, 1] like a set one; the visuals follow in Start.
    if constexpr (std::is_same_v<Visitor, FieldReader>) _value = Clamped(_value);
  }

  void Start() override { UpdateVisuals(); }

 protected:
  void OnPress(Vector2 screenPoint) override { SetValueFromPoint(screenPoint); }
  void OnDrag(Vector2 screenPoint) override { SetValueFromPoint(screenPoint); }

 private:
  void SetValueFromPoint(Vector2 screenPoint);
  void UpdateVisuals();
  static float Clamped(float value);
  float _value = 0.0f;
};

}  // namespace engine::ui
