/*
 * Converts a physics layer to and from JSON, preferring names, which the shared layer table turns
 * into numbers and back.
 */
#include "engine/physics/PhysicsLayerField.h"

namespace engine {

void FieldKind<PhysicsLayer>::Read(const Json& json, PhysicsLayer& value, FieldContext&) {
  if (json.is_number()) {
    // A number is taken as it is, without claiming a name in the table.
    value = static_cast<int>(detail::ReadInteger(json, 0, PhysicsLayers::kCount - 1));
    return;
  }
  // An empty string is refused because Write takes an empty name to mean that the layer has none.
  if (!json.is_string() || json.get_ref<const std::string&>().empty())
    detail::ThrowFieldError("expected a layer name, got " + detail::Describe(json));
  int number = PhysicsLayers::NameToLayer(json.get_ref<const std::string&>());
  if (number < 0) {
    detail::ThrowFieldError("no free layer for '" + json.get<std::string>() + "'");
  }
  value = number;
}

Json FieldKind<PhysicsLayer>::Write(PhysicsLayer value, FieldContext&) {
  std::string_view name = PhysicsLayers::LayerToName(value);
  if (name.empty()) return value.number;
  return std::string(name);
}

}  // namespace engine
