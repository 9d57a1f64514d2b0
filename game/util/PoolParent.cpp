/*
 * Keeps the found PoolParent in a static handle and searches the current world only while that
 * handle reads null.
 */
#include "game/util/PoolParent.h"

#include "engine/scene/World.h"

namespace TolvekCore::Essential::ObjectPooling {

engine::Handle<PoolParent> PoolParent::_instance;

PoolParent* PoolParent::Instance() {
  if (!_instance) {
    if (engine::World* world = engine::World::CurrentOrNull()) {
      _instance = world->FindFirstObjectOfType<PoolParent>();
    }
  }
  return _instance.Get();
}

}  // namespace TolvekCore::Essential::ObjectPooling
