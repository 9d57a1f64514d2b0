/*
 * Holds the tables behind the single-instance lookups and the code that fills them. An engine
 * object is searched for again once its cached handle reads null, while implementations are built
 * from the reflection records on first request and then kept. A table's lock stays held while its
 * search or constructors run, so those must not ask the same table again.
 */
#include "game/core/Singleton.h"

namespace TolvekCore::Helpers {

namespace {

std::mutex& SyncLockEngineObjects() {
  static std::mutex lock;
  return lock;
}
std::unordered_map<std::type_index, engine::Handle<engine::Object>>& EngineObjectInstances() {
  static std::unordered_map<std::type_index, engine::Handle<engine::Object>> instances;
  return instances;
}

std::mutex& SyncLockImplementations() {
  static std::mutex lock;
  return lock;
}
// `asInterface[i]` is `owners[i]` converted to the interface; the two addresses can differ, so
// both are kept.
struct Implementations {
  std::vector<std::shared_ptr<void>> owners;
  std::vector<void*> asInterface;
};
std::unordered_map<std::type_index, Implementations>& InterfaceInstances() {
  static std::unordered_map<std::type_index, Implementations> instances;
  return instances;
}

}  // namespace

std::mutex& Singleton::SyncLockPureFabric() {
  static std::mutex lock;
  return lock;
}

std::unordered_map<std::type_index, std::shared_ptr<void>>& Singleton::PureFabricInstances() {
  static std::unordered_map<std::type_index, std::shared_ptr<void>> instances;
  return instances;
}

// Walks from the object up to its root, so a destroy request on any ancestor counts.
bool Singleton::IsLeaving(const engine::GameObject& object) {
  // An object whose destruction waits for the end of the frame (an old level) is not found.
  for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (t->GetGameObject().IsDestroyRequested()) return true;
  }
  return false;
}

engine::Object* Singleton::GetEngineObject(std::type_index type, EngineObjectSearch search) {
  std::lock_guard lock(SyncLockEngineObjects());
  auto& instances = EngineObjectInstances();
  auto it = instances.find(type);
  // A cached object that has been destroyed since is searched for again: its handle reads null.
  if (it != instances.end()) {
    if (engine::Object* cached = it->second.Get()) return cached;
  }
  engine::Object* found = search();
  if (found) instances[type] = found;
  return found;
}

void Singleton::RemoveEngineObject(std::type_index type) {
  std::lock_guard lock(SyncLockEngineObjects());
  EngineObjectInstances().erase(type);
}

// The returned reference outlives the lock: a stored entry is never erased or changed, and adding
// others does not move it. An interface without registered types caches an empty list, so types
// must register before the first request.
const std::vector<void*>& Singleton::ImplementationsOf(std::type_index type) {
  std::lock_guard lock(SyncLockImplementations());
  auto& instances = InterfaceInstances();
  auto it = instances.find(type);
  if (it != instances.end()) return it->second.asInterface;
  Implementations created;
  for (const TypeRecord* record : ReflectionHelper::GetImplementationTypesOf(type)) {
    created.owners.push_back(record->create());
    created.asInterface.push_back(record->CastTo(created.owners.back().get(), type));
  }
  return (instances[type] = std::move(created)).asInterface;
}

}  // namespace TolvekCore::Helpers
