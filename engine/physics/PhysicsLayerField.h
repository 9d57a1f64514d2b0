#pragma once
// A physics layer is written as its name ("Road"); reading a name numbers it if it is new. A
// number that no name was given is written, and read, as the number. Include this header where
// a type with a PhysicsLayer field is registered.
#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

template <>
struct FieldKind<PhysicsLayer> {
  static void Read(const Json& json, PhysicsLayer& value, FieldContext& context);
  static Json Write(PhysicsLayer value, FieldContext& context);
};

}  // namespace engine
