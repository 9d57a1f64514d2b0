#pragma once
// The engine's own authorable components: colliders, rigid bodies, audio sources, renderers and the
// UI canvas's components, registered under their type names ("BoxCollider", "Canvas", ...).
#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

// Registers the engine's component types; calling it again does nothing.
void RegisterEngineComponentTypes();

// A physics layer is written as its name ("Road"); reading a name numbers it if it is new. A
// number that no name was given is written, and read, as the number.
template <>
struct FieldKind<PhysicsLayer> {
  static void Read(const Json& json, PhysicsLayer& value, FieldContext& context);
  static Json Write(PhysicsLayer value, FieldContext& context);
};

}  // namespace engine
