#pragma once
// A template to instantiate: it builds a new object tree under a parent (or at the scene's roots)
// and returns its root. Every object and authored field of the tree exists before any Awake runs.
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace TolvekCore {

class Blueprint {
 public:
  using Build = std::function<void(engine::GameObject& root)>;

  Blueprint() = default;
  Blueprint(std::string name, Build build) : _name(std::move(name)), _build(std::move(build)) {}

  // A one-object template whose root carries a T set up by `configure`.
  template <typename T>
  static Blueprint Of(std::string name, std::function<void(T&)> configure = {}) {
    return Blueprint(std::move(name), [configure](engine::GameObject& root) {
      T* component = root.AddComponent<T>();
      if (configure) configure(*component);
    });
  }

  const std::string& Name() const { return _name; }
  explicit operator bool() const { return static_cast<bool>(_build); }

  engine::GameObject* Instantiate(engine::World& world, engine::Transform* parent = nullptr) const;

 private:
  std::string _name;
  Build _build;
};

}  // namespace TolvekCore
