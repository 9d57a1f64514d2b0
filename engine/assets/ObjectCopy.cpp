/*
 * Deep-copies a live object tree in three passes. The first only looks, and refuses the tree if a
 * component's type is unregistered; the second creates the objects and components and records each
 * original with its copy in a map; the third copies the fields, using that map to redirect
 * references. A construction scope spans the last two passes, so the copies awaken with their
 * fields already filled in.
 */
#include "engine/assets/ObjectCopy.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct ComponentCopy {
  Component* to;
  const Component* from;
  const ComponentType* type;
};

// Searches depth first, an object before its children, and stops at the first hit. `component` is
// written only when an object is returned.
const GameObject* FindUnregistered(const GameObject& object, const Component** component) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    const Component& c = object.ComponentAt(i);
    if (!ComponentTypes::Find(typeid(c))) {
      *component = &c;
      return &object;
    }
  }
  for (const Transform* child : object.GetTransform().Children()) {
    if (const GameObject* found = FindUnregistered(child->GetGameObject(), component)) return found;
  }
  return nullptr;
}

// Expects a tree that FindUnregistered has passed, since the type lookup is used without a null
// check. Fields are not copied here; each component pair is queued in `components` for the caller.
GameObject* CopyTree(World& world, const GameObject& from, Transform* parent, CopyMap& map,
                     std::vector<ComponentCopy>& components) {
  GameObject* to = world.CreateObject(from.Name(), parent);
  const Transform& source = from.GetTransform();
  to->GetTransform().SetLocalPositionAndRotation(source.LocalPosition(), source.LocalRotation());
  to->GetTransform().SetLocalScale(source.LocalScale());
  map[&from] = to;
  for (size_t i = 0; i < from.ComponentCount(); ++i) {
    const Component& original = from.ComponentAt(i);
    const ComponentType* type = ComponentTypes::Find(typeid(original));
    Component* copy = type->add(*to);
    copy->SetEnabled(original.Enabled());
    map[&original] = copy;
    components.push_back({copy, &original, type});
  }
  for (const Transform* child : source.Children()) {
    CopyTree(world, child->GetGameObject(), &to->GetTransform(), map, components);
  }
  to->SetActive(from.ActiveSelf());
  return to;
}

}  // namespace

GameObject* Instantiate(GameObject& original, Transform* parent, std::string* error) {
  const Component* unregistered = nullptr;
  if (const GameObject* holder = FindUnregistered(original, &unregistered)) {
    std::string message = "cannot copy '" + original.Name() + "': object '" + holder->Name() +
                          "' has a component of unregistered type " + typeid(*unregistered).name();
    Log::Error("Assets", message);
    if (error) *error = message;
    return nullptr;
  }
  World& world = original.GetWorld();
  World::ConstructionScope scope(world);
  CopyMap map;
  std::vector<ComponentCopy> components;
  GameObject* copy = CopyTree(world, original, parent, map, components);
  // Fields last: every object a reference may be remapped to exists by now.
  for (const ComponentCopy& c : components) c.type->copy(*c.to, *c.from, map);
  return copy;
}

}  // namespace engine
