/*
 * Builds object trees from template JSON in two phases. TreeBuilder first walks the nodes,
 * creating objects and components and following nested templates through the library, while it
 * queues each component's authored fields and each override. Only when all roots exist does
 * ReadFields apply that queue, in order. Build wraps both phases in one construction scope and
 * turns exceptions into a logged message, discarding the roots made so far. The public functions
 * choose the world and the nodes to pass to Build.
 */
#include "engine/assets/Template.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Deeper trees are certainly authoring mistakes (or hostile files); the limit keeps recursion
// far from the stack's end.
constexpr int kMaxDepth = 64;
// Far more than any level holds; templates that include each other repeatedly would otherwise
// build objects by the million before memory ran out.
constexpr size_t kMaxObjects = 100000;

// The authored part of a transform; keys that are absent keep the object's current values.
struct TransformFields {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("position", position);
    v("rotation", rotation);
    v("scale", scale);
  }
};

// Lets a misspelt key fail the build by name instead of being ignored; `unknown` is set only when
// the result is false.
bool HasOnlyKeys(const Json& node, std::initializer_list<std::string_view> allowed,
                 std::string& unknown) {
  for (const auto& [key, value] : node.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      unknown = key;
      return false;
    }
  }
  return true;
}

// Returns the first match in component order. Components of unregistered types have no name to
// compare and are passed over, so a result always has a registered type.
Component* FindComponentByTypeName(GameObject& object, std::string_view typeName) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& c = object.ComponentAt(i);
    const ComponentType* type = ComponentTypes::Find(typeid(c));
    if (type && type->name == typeName) return &c;
  }
  return nullptr;
}

// Builds objects and components first, remembering each component's authored fields, then
// reads all fields, so that references can point at any object of the tree.
class TreeBuilder {
 public:
  TreeBuilder(World& world, AssetLibrary& library, Transform* parent)
      : _world(world), _library(library), _parent(parent) {}

  const std::vector<GameObject*>& Roots() const { return _roots; }

  // Builds one root node. The null scope makes that root the starting point for its own
  // references. The path stays on `_openFiles` while the node is built, so a nested template that
  // names this file again is caught. A throw skips the pop, and Build then stops using the
  // builder.
  GameObject* BuildTemplate(const Template& source, const Json& node) {
    _openFiles.push_back(source.Path());
    GameObject* root = BuildNode(source, node, _parent, nullptr, "", 0);
    _openFiles.pop_back();
    return root;
  }

  // Applies the queue in the order it was filled, which decides who wins. A nested file's own
  // fields are queued before the overrides of the instance that includes it, and inner overrides
  // before outer ones. If the nested file says alpha 1 and the instance overrides it with 0.5, the
  // 0.5 is read last and stays.
  void ReadFields() {
    for (const PendingFields& pending : _pending) {
      try {
        FieldContext context{true, &_library, pending.scope};
        FieldReader reader(pending.fields, context);
        pending.type->read(*pending.component, reader);
        // AddComponents has already handled these two keys, so they are passed along as known ones
        // that no field has to claim.
        reader.Finish({"type", "enabled"});
      } catch (const FieldError& e) {
        throw AssetError(pending.where + ": " + e.what());
      }
    }
  }

 private:
  // One deferred read. `fields` is a copy of the JSON, so it stays valid after the nested template
  // it came from is released. `scope` is the object that reference paths start from, and `where`
  // keeps the error prefix for a failure found after the walk is over.
  struct PendingFields {
    Component* component;
    const ComponentType* type;
    Json fields;
    GameObject* scope;
    std::string where;
  };

  static std::string Where(const Template& source, const std::string& path) {
    return source.Path() + ": object '" + path + "'";
  }

  GameObject* Create(const std::string& name, Transform* parent) {
    // The count spans all roots and nested templates of one build. The 100000th object is still
    // created; the next one throws.
    if (++_objectCount > kMaxObjects) {
      throw AssetError(_openFiles.front() + ": builds more than " + std::to_string(kMaxObjects) +
                       " objects");
    }
    GameObject* object = _world.CreateObject(name, parent);
    // Only roots hang directly under `_parent`, including a root that is itself a template
    // instance. Recording them at creation means a failure later in the same tree can still
    // discard them.
    if (parent == _parent) _roots.push_back(object);
    return object;
  }

  GameObject* BuildNode(const Template& source, const Json& node, Transform* parent,
                        GameObject* scope, const std::string& parentPath, int depth) {
    // The node's own name is not known yet, so errors up to that point name the parent's path.
    std::string where = Where(source, parentPath);
    // The root has depth 0, so depth 64 is still accepted and 65 throws. Entering a nested
    // template also adds one.
    if (depth > kMaxDepth) throw AssetError(where + ": objects are nested too deeply");
    if (!node.is_object())
      throw AssetError(where + ": expected an object, got " + detail::Describe(node));
    if (node.contains("template"))
      return BuildInstance(source, node, parent, scope, parentPath, depth);
    std::string unknown;
    if (!HasOnlyKeys(node, {"name", "active", "transform", "components", "children"}, unknown)) {
      throw AssetError(where + ": unknown key '" + unknown + "'");
    }
    std::string name = "GameObject";
    if (node.contains("name")) {
      if (!node["name"].is_string()) throw AssetError(where + ": \"name\" must be a string");
      name = node["name"].get<std::string>();
    }
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    where = Where(source, path);
    GameObject* object = Create(name, parent);
    // A null scope marks the root of a file. Its descendants inherit it, so references anywhere in
    // that file resolve from the file's root.
    if (!scope) scope = object;
    ApplyObjectKeys(node, *object, where);
    if (node.contains("components")) AddComponents(node["components"], *object, scope, where);
    if (node.contains("children")) {
      const Json& children = node["children"];
      if (!children.is_array()) throw AssetError(where + ": \"children\" must be a list");
      for (const Json& child : children) {
        BuildNode(source, child, &object->GetTransform(), scope, path, depth + 1);
      }
    }
    ApplyActive(node, *object, where);
    return object;
  }

  // A nested template: its own tree, then this node's name, transform, active flag and field
  // overrides on top. Overrides are authored here, so their references resolve from here.
  GameObject* BuildInstance(const Template& source, const Json& node, Transform* parent,
                            GameObject* scope, const std::string& parentPath, int depth) {
    std::string where = Where(source, parentPath);
    std::string unknown;
    if (!HasOnlyKeys(node, {"template", "name", "active", "transform", "overrides"}, unknown)) {
      throw AssetError(where + ": unknown key '" + unknown + "' in a template instance");
    }
    if (!node["template"].is_string()) throw AssetError(where + ": \"template\" must be a path");
    const std::string& nestedPath = node["template"].get_ref<const std::string&>();
    // Compares with the files open right now, not with all files used. If a.json includes b.json
    // and b.json includes a.json, the stack is [a.json, b.json] and the second a.json throws. Two
    // frames side by side are allowed, because the first is popped before the second begins.
    if (std::find(_openFiles.begin(), _openFiles.end(), nestedPath) != _openFiles.end()) {
      throw AssetError(where + ": template '" + nestedPath + "' contains itself");
    }
    std::shared_ptr<const Template> nested;
    try {
      nested = _library.LoadTemplateOrThrow(nestedPath);
    } catch (const AssetError& e) {
      throw AssetError(where + ": " + e.what());
    }
    _openFiles.push_back(nestedPath);
    // The nested file gets a null scope and an empty path, so its references and error paths start
    // at its own root. The depth carries on, so nesting through files counts towards the same
    // limit.
    GameObject* object = BuildNode(*nested, nested->Root(), parent, nullptr, "", depth + 1);
    _openFiles.pop_back();
    // Without an enclosing scope this instance is the root of its file, and references in its
    // overrides resolve from the instance itself.
    if (!scope) scope = object;
    if (node.contains("name")) {
      if (!node["name"].is_string()) throw AssetError(where + ": \"name\" must be a string");
      object->SetName(node["name"].get<std::string>());
    }
    where = Where(source, parentPath.empty() ? object->Name() : parentPath + "/" + object->Name());
    ApplyObjectKeys(node, *object, where);
    if (node.contains("overrides")) AddOverrides(node["overrides"], *object, scope, where);
    ApplyActive(node, *object, where);
    return object;
  }

  void ApplyObjectKeys(const Json& node, GameObject& object, const std::string& where) {
    if (!node.contains("transform")) return;
    Transform& t = object.GetTransform();
    // Starts from the current values, so an instance that authors only `position` keeps the
    // rotation and scale its nested file gave it.
    TransformFields fields{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    try {
      FieldContext context;
      FieldKind<TransformFields>::Read(node["transform"], fields, context);
    } catch (const FieldError& e) {
      throw AssetError(where + ": " + e.Within("transform").what());
    }
    t.SetLocalPosition(fields.position);
    t.SetLocalRotation(fields.rotation);
    t.SetLocalScale(fields.scale);
  }

  // Without the key the flag is left alone. For an instance that means the nested root keeps what
  // its own file set.
  static void ApplyActive(const Json& node, GameObject& object, const std::string& where) {
    if (!node.contains("active")) return;
    if (!node["active"].is_boolean())
      throw AssetError(where + ": \"active\" must be true or false");
    object.SetActive(node["active"].get<bool>());
  }

  // Creates the components at once but only queues their fields, because a reference may name an
  // object that has not been built yet.
  void AddComponents(const Json& list, GameObject& object, GameObject* scope,
                     const std::string& where) {
    if (!list.is_array()) throw AssetError(where + ": \"components\" must be a list");
    for (const Json& entry : list) {
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        throw AssetError(where + ": a component is an object with a \"type\"");
      }
      const std::string& typeName = entry["type"].get_ref<const std::string&>();
      const ComponentType* type = ComponentTypes::Find(typeName);
      if (!type) throw AssetError(where + ": unknown component type '" + typeName + "'");
      std::string componentWhere = where + ": component '" + typeName + "'";
      Component* component = type->add(object);
      if (entry.contains("enabled")) {
        if (!entry["enabled"].is_boolean()) {
          throw AssetError(componentWhere + ": \"enabled\" must be true or false");
        }
        component->SetEnabled(entry["enabled"].get<bool>());
      }
      _pending.push_back({component, type, entry, scope, std::move(componentWhere)});
    }
  }

  // Keys are "Child/Grandchild/ComponentType.field", the object path relative to the instance's
  // root (empty for the root itself); the first component of that type takes the value.
  void AddOverrides(const Json& overrides, GameObject& root, GameObject* scope,
                    const std::string& where) {
    if (!overrides.is_object()) throw AssetError(where + ": \"overrides\" must be an object");
    for (const auto& [key, value] : overrides.items()) {
      std::string overrideWhere = where + ": override '" + key + "'";
      // Splits at the last dot, then at the last slash before it. "Glass/Tint.alpha" gives target
      // "Glass/Tint" and field "alpha", then object path "Glass" and type "Tint".
      // "FrameColor.color" has no slash, so it addresses the root. An object name may contain
      // dots, since only the last one counts.
      size_t dot = key.rfind('.');
      if (dot == std::string::npos || dot + 1 == key.size()) {
        throw AssetError(overrideWhere + ": expected \"[path/]ComponentType.field\"");
      }
      std::string target = key.substr(0, dot);
      size_t slash = target.rfind('/');
      std::string objectPath = slash == std::string::npos ? "" : target.substr(0, slash);
      std::string typeName = slash == std::string::npos ? target : target.substr(slash + 1);
      GameObject* object = &root;
      if (!objectPath.empty()) {
        Transform* found = root.GetTransform().Find(objectPath);
        if (!found) throw AssetError(overrideWhere + ": no object '" + objectPath + "'");
        object = &found->GetGameObject();
      }
      Component* component = FindComponentByTypeName(*object, typeName);
      if (!component) throw AssetError(overrideWhere + ": no component '" + typeName + "' there");
      // The type lookup cannot fail here, as FindComponentByTypeName matches registered names
      // only. The value is wrapped as an object with one key, so ReadFields treats it like a
      // component entry that authors a single field.
      _pending.push_back({component, ComponentTypes::Find(typeName),
                          Json{{key.substr(dot + 1), value}}, scope, std::move(overrideWhere)});
    }
  }

  World& _world;
  AssetLibrary& _library;
  Transform* _parent;
  std::vector<GameObject*> _roots;
  // The chain of files being built, outermost first. Its front names the file in the object limit
  // error.
  std::vector<std::string> _openFiles;
  std::vector<PendingFields> _pending;
  size_t _objectCount = 0;
};

// Logs even when the caller passes no `error`, and returns false so that callers can return its
// result directly.
bool Fail(const std::string& message, std::string* error) {
  Log::Error("Assets", message);
  if (error) *error = message;
  return false;
}

// Builds every root in `nodes` inside one construction scope; any failure removes them all.
bool Build(const Template& source, World& world, Transform* parent, const Json* nodes, size_t count,
           std::string* error, GameObject** firstRoot) {
  World::ConstructionScope scope(world);
  TreeBuilder builder(world, source.Library(), parent);
  try {
    for (size_t i = 0; i < count; ++i) builder.BuildTemplate(source, nodes[i]);
    builder.ReadFields();
  } catch (const std::exception& e) {
    // Removing the roots takes their descendants along. This runs while the scope is still open,
    // before anything has awakened.
    for (GameObject* root : builder.Roots()) scope.Discard(*root);
    return Fail(e.what(), error);
  }
  // Only the outermost scope awakens; a creation hook that throws there has deleted the trees.
  if (std::string awakening; !scope.Close(&awakening)) {
    return Fail(source.Path() + ": " + awakening, error);
  }
  if (firstRoot) *firstRoot = builder.Roots().empty() ? nullptr : builder.Roots().front();
  return true;
}

}  // namespace

GameObject* Instantiate(const Template& source, World& world, Transform* parent,
                        std::string* error) {
  // Refuses a list before anything is created; InstantiateScene is the entry point that accepts
  // one.
  if (!source.Root().is_object()) {
    Fail(source.Path() + ": a template is one object (a list of objects is a scene)", error);
    return nullptr;
  }
  GameObject* root = nullptr;
  // The result can be ignored because `root` is set only on success and otherwise stays null.
  Build(source, world, parent, &source.Root(), 1, error, &root);
  return root;
}

GameObject* Instantiate(const Template& source, Transform* parent, std::string* error) {
  World& world = parent ? parent->GetGameObject().GetWorld() : World::Current();
  return Instantiate(source, world, parent, error);
}

bool InstantiateScene(const Template& source, World& world, std::string* error) {
  const Json& root = source.Root();
  if (root.is_array()) {
    // Build takes a pointer and a count, so the list is copied into contiguous storage. An empty
    // list creates no objects and is not an error.
    std::vector<Json> nodes(root.begin(), root.end());
    return Build(source, world, nullptr, nodes.data(), nodes.size(), error, nullptr);
  }
  return Build(source, world, nullptr, &root, 1, error, nullptr);
}

}  // namespace engine
