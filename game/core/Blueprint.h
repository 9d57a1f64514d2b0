#pragma once
// A template to instantiate: a template file, or (for scenes and tests built in code) a function
// that fills the new root. Either way every object and field of the new tree exists before any
// Awake runs. Authored as the template file's path.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace TolvekCore {

class Blueprint {
 public:
  using Build = std::function<void(engine::GameObject& root)>;

  Blueprint() = default;
  Blueprint(std::string name, Build build) : _name(std::move(name)), _build(std::move(build)) {}
  explicit Blueprint(std::shared_ptr<const engine::Template> source)
      : _name(source ? source->Path() : ""), _template(std::move(source)) {}

  // A one-object template whose root carries a T set up by `configure`.
  template <typename T>
  static Blueprint Of(std::string name, std::function<void(T&)> configure = {}) {
    return Blueprint(std::move(name), [configure](engine::GameObject& root) {
      T* component = root.AddComponent<T>();
      if (configure) configure(*component);
    });
  }

  const std::string& Name() const { return _name; }
  const engine::Template* File() const { return _template.get(); }
  explicit operator bool() const { return _template || _build; }

  // Null when a template file fails to build (its error is logged).
  engine::GameObject* Instantiate(engine::World& world, engine::Transform* parent = nullptr) const;

 private:
  std::string _name;
  Build _build;
  std::shared_ptr<const engine::Template> _template;
};

}  // namespace TolvekCore

namespace engine {

// A blueprint is authored as a template file's path, or null.
template <>
struct FieldKind<TolvekCore::Blueprint> {
  static void Read(const Json& json, TolvekCore::Blueprint& value, FieldContext& context) {
    value = TolvekCore::Blueprint(detail::LoadTemplateForField(json, context));
  }
  static Json Write(const TolvekCore::Blueprint& value, FieldContext&) {
    if (!value.File()) return nullptr;
    return value.File()->Path();
  }
};

}  // namespace engine
