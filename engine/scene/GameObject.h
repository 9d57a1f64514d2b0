/*
 * Owns a scene object's transform and components and answers lookups by component type.
 * AddComponent builds the component, works out at compile time which tick hooks its type
 * overrides, and passes both to Attach, which stores it and lets the world awaken it. Lookups go
 * through dynamic_cast, so a base class or interface finds its implementers, and they pass over
 * components whose destruction was asked but not yet carried out.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  World& GetWorld() const { return _world; }
  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Activating enables the components (creating them first if they never were); deactivating
  // disables them and stops their routines. Children follow unless their own flag is off.
  void SetActive(bool active);

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;
  // This object first, then its descendants depth first; active objects only unless asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(size_t index) const { return *_components[index]; }

  bool IsDestroyRequested() const { return _destroyRequested; }

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);
  Component* Attach(std::unique_ptr<Component> component, uint8_t tickMask);
  void PropagateActive(bool active);

  World& _world;
  std::string _name;
  Transform _transform;
  // In the order they were added. Declared after _transform, so the components are destroyed
  // first, while the transform still exists.
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  // Once a change has propagated, true only when _activeSelf is true here and on every ancestor;
  // cached so that a test needs no walk up the tree.
  bool _activeInHierarchy = true;
  bool _destroyRequested = false;
  bool _keepAcrossLoads = false;
};

namespace detail {

// Bit n stands for entry n of Component::TickList: a type that overrides Update and LateUpdate
// gets 2 | 4 = 6. A hook overridden by an intermediate base class counts too. T must not overload
// a hook's name, or taking its address is ambiguous and does not compile.
template <typename T>
constexpr uint8_t TickMaskOf() {
  // A hook counts as overridden when the member found in T is not Component's own.
  uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= 1u << 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= 1u << 1;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= 1u << 2;
  return mask;
}

}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  // The constructor runs before Attach sets _gameObject, so it must not use the object, transform
  // or world; such work belongs in Awake.
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T*>(Attach(std::move(component), detail::TickMaskOf<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : _components) {
    if (c->_destroyRequested) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

// Appends to `out` without clearing it, which lets GetComponentsInChildren gather a whole tree
// into one vector.
template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : _components) {
    if (c->_destroyRequested) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (Transform* child : _transform.Children()) {
    if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return;
  GetComponents(out);
  for (Transform* child : _transform.Children()) {
    child->GetGameObject().GetComponentsInChildren(out, includeInactive);
  }
}

// Starts at this object itself and ignores active state.
template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &_transform; t; t = t->Parent()) {
    if (T* found = t->GetGameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

}  // namespace engine
