/*
 * Turns an object tree into JSON by recursing from the root. One FieldContext serves the whole
 * walk and carries the root, so references at any depth are written against the same object.
 */
#include "engine/assets/ObjectDump.h"

#include "engine/assets/TypeRegistry.h"

namespace engine {

namespace {

Json DumpObject(GameObject& object, FieldContext& context) {
  Json node = Json::object();
  node["name"] = object.Name();
  node["active"] = object.ActiveSelf();
  Transform& t = object.GetTransform();
  node["transform"] = Json{{"position", WriteValue(t.LocalPosition(), context)},
                           {"rotation", WriteValue(t.LocalRotation(), context)},
                           {"scale", WriteValue(t.LocalScale(), context)}};
  Json components = Json::array();
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& c = object.ComponentAt(i);
    const ComponentType* type = ComponentTypes::Find(typeid(c));
    Json entry = Json::object();
    entry["type"] = type ? type->name : std::string(typeid(c).name());
    entry["enabled"] = c.Enabled();
    // An unregistered component still appears, under its raw `typeid` name and with its enabled
    // flag, but without fields. A registered one writes its fields into the same entry, beside
    // `type` and `enabled`.
    if (type) {
      FieldWriter writer(entry, context);
      type->write(c, writer);
    }
    components.push_back(std::move(entry));
  }
  node["components"] = std::move(components);
  Json children = Json::array();
  for (Transform* child : t.Children())
    children.push_back(DumpObject(child->GetGameObject(), context));
  node["children"] = std::move(children);
  return node;
}

}  // namespace

Json Dump(GameObject& root) {
  FieldContext context{true, nullptr, &root};
  return DumpObject(root, context);
}

}  // namespace engine
