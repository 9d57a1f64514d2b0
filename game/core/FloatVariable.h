#pragma once
// A float held in a data asset and shared by every component that references the asset, with a
// change notice (the money and the level money).
#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"

namespace TolvekCore::EventSystemHandler {

class FloatVariable : public engine::DataAsset {
 public:
  float value = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("value", value);
  }

  float Value() const { return value; }
  // Notifies even when the value does not change.
  void SetValue(float newValue) {
    value = newValue;
    OnValueChanged.Invoke();
  }
  void FireOnValueChanged() const { OnValueChanged.Invoke(); }

  engine::Event<> OnValueChanged;
};

}  // namespace TolvekCore::EventSystemHandler
