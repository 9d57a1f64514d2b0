/*
 * Converts a physics layer between its number and its JSON form, and registers the engine's
 * component types. Reading and writing both go through the names held by PhysicsLayers, so the
 * number a name yields depends on that shared table.
 */
#include "engine/assets/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/AuthoredTypes.h"
#include "engine/ui/AuthoredTypes.h"

namespace engine {

void FieldKind<PhysicsLayer>::Read(const Json& json, PhysicsLayer& value, FieldContext&) {
  if (json.is_number()) {
    value = static_cast<int>(detail::ReadInteger(json, 0, PhysicsLayers::kCount - 1));
    return;
  }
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
  // An unnamed layer goes out as its number, which Read accepts again.
  if (name.empty()) return value.number;
  return std::string(name);
}

void RegisterEngineComponentTypes() {
  // The static initializer runs the registrations once, even when threads race on the first call;
  // if one throws, the next call starts them all again.
  static const bool registered = [] {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<RigidBody>("RigidBody");
    RegisterComponent<AudioSource>("AudioSource");
    RegisterRenderTypes();
    ui::RegisterAuthoredTypes();
    return true;
  }();
  (void)registered;
}

}  // namespace engine
