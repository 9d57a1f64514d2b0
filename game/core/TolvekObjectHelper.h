#pragma once
// The registry of game components by the instance id of their scene object and by the type they
// registered as (the type named at the call, not the object's own class). Trigger code turns the
// object a collider belongs to into the bullet, player or road piece behind it with one lookup.
// Emptied before every level load.
#include <cstddef>
#include <functional>
#include <new>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/ITolvekObject.h"

namespace TolvekCore::Helpers {

namespace detail {

// Keeps the nodes a registry frees for its next entries, so that pooled objects registering and
// unregistering on every launch allocate nothing once a level runs. The spare nodes are kept for
// the process's life (reachable, never destroyed: a registry may free nodes during exit).
template <typename T>
struct RecycledNodes {
  using value_type = T;
  RecycledNodes() = default;
  template <typename U>
  RecycledNodes(const RecycledNodes<U>&) {}  // NOLINT(google-explicit-constructor): rebinding
  T* allocate(std::size_t n) {
    std::vector<T*>& spare = Spare();
    if (n == 1 && !spare.empty()) {
      T* node = spare.back();
      spare.pop_back();
      return node;
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (n == 1) {
      Spare().push_back(p);
      return;
    }
    ::operator delete(p);
  }
  static std::vector<T*>& Spare() {
    static auto* spare = new std::vector<T*>();
    return *spare;
  }
  template <typename U>
  bool operator==(const RecycledNodes<U>&) const {
    return true;
  }
};

}  // namespace detail

class TolvekObjectHelper {
 public:
  static engine::Event<std::type_index, int>& OnAddObject();
  static engine::Event<std::type_index, int>& OnRemoveObject();

  // Adding an object twice, or removing an unregistered one, is ignored.
  template <typename T>
  static void AddObj(T* targetTolvekObject);
  template <typename T>
  static void RemoveObj(T* targetTolvekObject);

  template <typename T>
  static bool TryToGetObj(int targetID, T*& target);
  // False and 0 if T was never registered since the last ClearAll.
  template <typename T>
  static bool TryToGetObjCount(size_t& count);
  template <typename T>
  static bool TryToGetObjList(std::vector<T*>& list);

  // Forgets every type and entry without raising events.
  static void ClearAll();

 private:
  using Entries = std::unordered_map<int, void*, std::hash<int>, std::equal_to<int>,
                                     detail::RecycledNodes<std::pair<const int, void*>>>;
  static std::unordered_map<std::type_index, Entries>& ObjTypeIdDict();
  static const Entries* EntriesOf(std::type_index type);
};

template <typename T>
void TolvekObjectHelper::AddObj(T* targetTolvekObject) {
  const int id = targetTolvekObject->InstanceID();
  Entries& entries = ObjTypeIdDict()[typeid(T)];
  if (!entries.emplace(id, targetTolvekObject).second) return;
  OnAddObject().Invoke(typeid(T), id);
}

template <typename T>
void TolvekObjectHelper::RemoveObj(T* targetTolvekObject) {
  auto& dict = ObjTypeIdDict();
  auto entries = dict.find(typeid(T));
  if (entries == dict.end()) return;
  const int id = targetTolvekObject->InstanceID();
  if (!entries->second.contains(id)) return;
  OnRemoveObject().Invoke(typeid(T), id);
  // A listener may have emptied the registry meanwhile.
  entries = dict.find(typeid(T));
  if (entries != dict.end()) entries->second.erase(id);
}

template <typename T>
bool TolvekObjectHelper::TryToGetObj(int targetID, T*& target) {
  target = nullptr;
  const Entries* entries = EntriesOf(typeid(T));
  if (!entries) return false;
  auto it = entries->find(targetID);
  if (it == entries->end()) return false;
  target = static_cast<T*>(it->second);
  return true;
}

template <typename T>
bool TolvekObjectHelper::TryToGetObjCount(size_t& count) {
  const Entries* entries = EntriesOf(typeid(T));
  count = entries ? entries->size() : 0;
  return entries != nullptr;
}

template <typename T>
bool TolvekObjectHelper::TryToGetObjList(std::vector<T*>& list) {
  list.clear();
  const Entries* entries = EntriesOf(typeid(T));
  if (!entries) return false;
  for (const auto& [id, object] : *entries) list.push_back(static_cast<T*>(object));
  return true;
}

}  // namespace TolvekCore::Helpers
