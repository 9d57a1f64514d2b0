/*
 * Keeps an object's active state and its components in step. SetActive combines the object's own
 * flag with its parent's state, and PropagateActive carries a change down the tree, parent before
 * children, handing each component to the world to awaken, enable or disable. Callbacks run in the
 * middle of that walk, so it rechecks the object's state after each step.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : _world(world), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  Transform* parent = _transform.Parent();
  bool parentActive = !parent || parent->GetGameObject()._activeInHierarchy;
  bool now = active && parentActive;
  if (now != _activeInHierarchy) PropagateActive(now);
}

void GameObject::PropagateActive(bool active) {
  _activeInHierarchy = active;
  // Indexes, not iterators: a callback may add components or children.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (active) {
      _world.AwakenAndEnable(c);
    } else {
      _world.Disable(c);
      c.StopAllRoutines();
    }
    if (_activeInHierarchy != active) return;  // a callback flipped this object again
  }
  for (size_t i = 0; i < _transform._children.size(); ++i) {
    GameObject& child = _transform._children[i]->GetGameObject();
    if (child._activeSelf && child._activeInHierarchy != active) child.PropagateActive(active);
    if (_activeInHierarchy != active) return;
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t tickMask) {
  Component* raw = component.get();
  raw->_gameObject = this;
  raw->_tickMask = tickMask;
  _components.push_back(std::move(component));
  // Inside a construction scope the object is queued even if it is queued already; the repeat does
  // no harm, since AwakenAndEnable skips what it has delivered.
  if (_world._constructionDepth > 0) {
    _world._constructed.push_back(this);
  } else {
    _world.AwakenAndEnable(*raw);
  }
  return raw;
}

}  // namespace engine
