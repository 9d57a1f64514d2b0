#pragma once
// Deactivated instances of one template kept on a stack (last returned, first reused), so that
// objects which come and go often are not created and destroyed each time. The pool never
// shrinks and never destroys instances.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/util/PoolParent.h"
#include "game/util/Poolable.h"

namespace TolvekCore::Essential::ObjectPooling {

template <typename T>
class ObjectPool final : public IPool<T> {
  static_assert(std::is_base_of_v<engine::Component, T>, "pooled objects are components");
  static_assert(std::is_base_of_v<IPoolable<T>, T>, "pooled objects implement IPoolable<T>");

 public:
  // Builds one instance of the template under `parent` (null: at the scene's roots) and returns
  // its T.
  using Spawner = std::function<T*(engine::Transform* parent)>;
  using Callback = std::function<void(T*)>;

  // Instances go under `parent`, else under the scene's PoolParent, else to the roots.
  ObjectPool(Spawner pooledObject, int numToSpawn, engine::GameObject* parent = nullptr)
      : ObjectPool(std::move(pooledObject), nullptr, nullptr, numToSpawn, parent) {}
  ObjectPool(Spawner pooledObject, Callback pullObject, Callback pushObject, int numToSpawn,
             engine::GameObject* parent = nullptr)
      : _prefab(std::move(pooledObject)),
        _parent(parent),
        _pullObject(std::move(pullObject)),
        _pushObject(std::move(pushObject)) {
    Spawn(numToSpawn);
  }
  // Instances of a template whose root carries the T.
  ObjectPool(engine::TemplateRef<T> pooledObject, int numToSpawn,
             engine::GameObject* parent = nullptr)
      : ObjectPool(FromTemplate(std::move(pooledObject)), nullptr, nullptr, numToSpawn, parent) {}
  // Instances hold a return action bound to this pool, so the pool stays where it is.
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  // Instances still out (a bullet in flight when its gun goes) lose their return action, so
  // they never reach a pool that is gone; they are told with an empty action.
  ~ObjectPool() override {
    for (const engine::Handle<T>& created : _created) {
      if (T* instance = created.Get()) instance->Initialize(nullptr);
    }
  }

  size_t PooledCount() const { return _pooledObjects.size(); }

  void Spawn(int numToSpawn) {
    for (int i = 0; i < numToSpawn; ++i) {
      T* instance = Create();
      if (!instance) return;
      Store(*instance);
      instance->GetGameObject().SetActive(false);
    }
  }

  // An instance from the stack, or a new one when it is empty; instances destroyed by other code
  // while pooled are skipped. Null only when the template builds nothing.
  T* Pull() override {
    T* instance = nullptr;
    while (!instance && !_pooledObjects.empty()) {
      instance = _pooledObjects.back().Get();
      _pooledObjects.pop_back();
      if (instance && instance->GetGameObject().IsDestroyRequested()) instance = nullptr;
    }
    if (!instance) instance = Create();
    if (!instance) return nullptr;
    static_cast<IPoolable<T>*>(instance)->_inPool = false;
    instance->GetGameObject().SetActive(true);
    instance->Initialize([this](T* t) { Push(t); });
    if (_pullObject) _pullObject(instance);
    return instance;
  }
  T* Pull(engine::Vector3 position) {
    T* instance = Pull();
    if (instance) instance->GetTransform().SetPosition(position);
    return instance;
  }
  T* Pull(engine::Vector3 position, engine::Quaternion rotation) {
    T* instance = Pull();
    if (instance) instance->GetTransform().SetPositionAndRotation(position, rotation);
    return instance;
  }
  T* Pull(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale) {
    T* instance = Pull(position, rotation);
    if (instance) instance->GetTransform().SetLocalScale(scale);
    return instance;
  }

  engine::GameObject* PullSceneObject() { return SceneObjectOf(Pull()); }
  engine::GameObject* PullSceneObject(engine::Vector3 position) {
    return SceneObjectOf(Pull(position));
  }
  engine::GameObject* PullSceneObject(engine::Vector3 position, engine::Quaternion rotation) {
    return SceneObjectOf(Pull(position, rotation));
  }
  engine::GameObject* PullSceneObject(engine::Vector3 position, engine::Quaternion rotation,
                                      engine::Vector3 scale) {
    return SceneObjectOf(Pull(position, rotation, scale));
  }

  // Takes an instance back and deactivates it. An instance already in the pool is ignored, so a
  // double return can never hand one object to two callers.
  void Push(T* t) override {
    if (!t || t->IsInPool()) return;
    Store(*t);
    if (_pushObject) _pushObject(t);
    t->GetGameObject().SetActive(false);
  }

 private:
  static Spawner FromTemplate(engine::TemplateRef<T> pooledObject) {
    return [pooledObject = std::move(pooledObject)](engine::Transform* parent) {
      return pooledObject.Instantiate(parent);
    };
  }

  static engine::GameObject* SceneObjectOf(T* instance) {
    return instance ? &instance->GetGameObject() : nullptr;
  }

  T* Create() {
    engine::GameObject* parent = _parent.Get();
    if (!parent) {
      if (PoolParent* poolParent = PoolParent::Instance()) parent = &poolParent->GetGameObject();
    }
    T* instance = _prefab(parent ? &parent->GetTransform() : nullptr);
    if (instance) _created.push_back(instance);
    return instance;
  }

  void Store(T& instance) {
    static_cast<IPoolable<T>&>(instance)._inPool = true;
    _pooledObjects.push_back(&instance);
  }

  Spawner _prefab;
  engine::Handle<engine::GameObject> _parent;
  std::vector<engine::Handle<T>> _pooledObjects;
  std::vector<engine::Handle<T>> _created;
  Callback _pullObject;
  Callback _pushObject;
};

}  // namespace TolvekCore::Essential::ObjectPooling
