#pragma once
// The process-wide registry of single instances, keyed by type:
// - engine objects (managers and other components) are found in the loaded scenes on the first
//   request and cached; an absent one reads as null and is not cached;
// - plain classes are created on the first request and kept for the process;
// - the implementations of an interface are created once, one per registered concrete type.
// Each of the three tables has its own lock; no operation holds two.
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "game/core/ReflectionHelper.h"
#include "game/core/TypeExtensions.h"
#include "game/core/TypeName.h"

namespace TolvekCore::Helpers {

class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Singleton {
 public:
  using EngineObjectSearch = engine::Object* (*)();

  // The single instance of T: an engine object (or null), or the plain object of T. Any other
  // type, an interface for example, fails with a NotSupportedError.
  template <typename T>
  static T* Get();

  // Forgets the cached engine object of T, so that the next Get searches again.
  template <typename T>
  static void Remove();

  template <typename T>
  static T& GetPlainObject();

  // The cached object of `type`, or the first live one that `search` finds (then cached).
  static engine::Object* GetEngineObject(std::type_index type, EngineObjectSearch search);

  template <typename T>
  static std::vector<T*> GetImplementationsOf();

 private:
  template <typename T>
  static engine::Object* FindInLoadedScenes();
  static bool IsLeaving(const engine::GameObject& object);
  static void RemoveEngineObject(std::type_index type);
  static const std::vector<void*>& ImplementationsOf(std::type_index type);

  static std::mutex& SyncLockPureFabric();
  static std::unordered_map<std::type_index, std::shared_ptr<void>>& PureFabricInstances();
};

template <typename T>
T* Singleton::Get() {
  if constexpr (TypeExtensions::IsEngineObject<T>()) {
    return dynamic_cast<T*>(GetEngineObject(typeid(T), &FindInLoadedScenes<T>));
  } else if constexpr (TypeExtensions::IsPlainObject<T>()) {
    return &GetPlainObject<T>();
  } else {
    throw NotSupportedError(std::string(TypeFullName<T>()) +
                            " cannot be created in Singleton module.");
  }
}

template <typename T>
void Singleton::Remove() {
  RemoveEngineObject(typeid(T));
}

template <typename T>
T& Singleton::GetPlainObject() {
  std::lock_guard lock(SyncLockPureFabric());
  std::shared_ptr<void>& slot = PureFabricInstances()[typeid(T)];
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

template <typename T>
std::vector<T*> Singleton::GetImplementationsOf() {
  std::vector<T*> typed;
  for (void* instance : ImplementationsOf(typeid(T))) typed.push_back(static_cast<T*>(instance));
  return typed;
}

template <typename T>
engine::Object* Singleton::FindInLoadedScenes() {
  if constexpr (TypeExtensions::IsComponent<T>()) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    std::vector<T*> candidates;
    world->FindObjectsOfType(candidates);
    for (T* candidate : candidates) {
      if (!IsLeaving(candidate->GetGameObject())) return candidate;
    }
  }
  return nullptr;
}

}  // namespace TolvekCore::Helpers
