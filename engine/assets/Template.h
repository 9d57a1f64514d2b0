#pragma once
// Templates: JSON files that describe an object tree, instantiated into a world as a new tree.
//
//   { "name": "Door", "active": true,
//     "transform": { "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "UpgradeDoor", "enabled": true, "detector": { "ref": "Trigger" } }
//     ], "children": [
//       { "name": "Trigger", "components": [ { "type": "DoorBulletDetector" } ] },
//       { "template": "templates/frame.json", "name": "Frame",
//         "overrides": { "FrameColor.color": "#3fa9f5", "Glass/Tint.alpha": 0.5 } } ] }
//
// Every object of the new tree and every field exists before any Awake runs; on any error the
// tree is removed before anything saw it.
#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"

namespace engine {

class World;

class Template {
 public:
  Template(std::string path, Json root, AssetLibrary& library)
      : _path(std::move(path)), _root(std::move(root)), _library(library) {}
  const std::string& Path() const { return _path; }
  const Json& Root() const { return _root; }
  AssetLibrary& Library() const { return _library; }

 private:
  std::string _path;
  Json _root;
  AssetLibrary& _library;
};

// Builds the template's tree under `parent` (or as a new root). Null on failure, with the
// message in `error` (when given) and the error log.
GameObject* Instantiate(const Template& source, World& world, Transform* parent = nullptr,
                        std::string* error = nullptr);
// Into the parent's world, or the current world for a new root.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr,
                        std::string* error = nullptr);
// A scene file holds a list of root objects (or one); all are built, or none.
bool InstantiateScene(const Template& source, World& world, std::string* error = nullptr);

// A field naming another template, to instantiate at run time. With a component type the
// instance's root component of that type is returned.
template <typename T = GameObject>
class TemplateRef {
 public:
  TemplateRef() = default;
  TemplateRef(std::nullptr_t) {}
  explicit TemplateRef(std::shared_ptr<const Template> source) : _template(std::move(source)) {}

  explicit operator bool() const { return _template != nullptr; }
  const Template* Get() const { return _template.get(); }
  bool operator==(const TemplateRef& o) const { return _template == o._template; }

  T* Instantiate(Transform* parent = nullptr) const {
    if (!_template) return nullptr;
    GameObject* root = engine::Instantiate(*_template, parent);
    if constexpr (std::is_same_v<T, GameObject>) {
      return root;
    } else {
      return root ? root->GetComponent<T>() : nullptr;
    }
  }

 private:
  std::shared_ptr<const Template> _template;
};

namespace detail {
std::shared_ptr<const Template> LoadTemplateForField(const Json& json, const FieldContext& context);
}  // namespace detail

// A template reference is the template's path, or null.
template <typename T>
struct FieldKind<TemplateRef<T>> {
  static void Read(const Json& json, TemplateRef<T>& value, FieldContext& context) {
    value = TemplateRef<T>(detail::LoadTemplateForField(json, context));
  }
  static Json Write(const TemplateRef<T>& value, FieldContext&) {
    if (!value) return nullptr;
    return value.Get()->Path();
  }
};

}  // namespace engine
