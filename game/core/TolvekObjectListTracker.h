/*
 * Mirrors the registry's entries for one type: it copies them at construction, then queues what
 * each add or remove event reports. Reads apply the queues first, except PureCurrentList, which
 * shows the list as of the last sync.
 */
#pragma once
// A live list of every object registered under T. Registrations and removals are applied at the
// next read, so code that walks the list is never changed under its iteration.
#include <algorithm>
#include <typeindex>
#include <vector>

#include "engine/time/Random.h"
#include "game/core/TolvekObjectHelper.h"

namespace TolvekCore::Helpers {

template <typename T>
class TolvekObjectListTracker {
 public:
  TolvekObjectListTracker() {
    TolvekObjectHelper::TryToGetObjList<T>(_currentList);
    // Both listeners capture `this`, so the tracker cannot be copied and must remove them before
    // it goes.
    _addListener = TolvekObjectHelper::OnAddObject().Add(
        [this](std::type_index type, int id) { Track(type, id, _shouldAddList); });
    _removeListener = TolvekObjectHelper::OnRemoveObject().Add(
        [this](std::type_index type, int id) { Track(type, id, _shouldRemoveList); });
  }
  ~TolvekObjectListTracker() { Dispose(); }
  TolvekObjectListTracker(const TolvekObjectListTracker&) = delete;
  TolvekObjectListTracker& operator=(const TolvekObjectListTracker&) = delete;

  const std::vector<T*>& CurrentList() {
    SyncList();
    return _currentList;
  }
  const std::vector<T*>& PureCurrentList() const { return _currentList; }

  // Additions go first, so an object registered and then removed between two reads ends up absent.
  // One removed and then registered again takes [A] to [A, A] and back to [A], so it stays listed
  // once.
  void SyncList() {
    _currentList.insert(_currentList.end(), _shouldAddList.begin(), _shouldAddList.end());
    _shouldAddList.clear();
    for (T* removed : _shouldRemoveList) {
      auto it = std::find(_currentList.begin(), _currentList.end(), removed);
      if (it != _currentList.end()) _currentList.erase(it);
    }
    _shouldRemoveList.clear();
  }

  T* GetRandomItem() {
    SyncList();
    if (_currentList.empty()) return nullptr;
    return _currentList[static_cast<size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(_currentList.size())))];
  }

  void Dispose() {
    TolvekObjectHelper::OnAddObject().Remove(_addListener);
    TolvekObjectHelper::OnRemoveObject().Remove(_removeListener);
    // Emptied so that the destructor does not pass the old ids again after an explicit call.
    _addListener = {};
    _removeListener = {};
  }

 private:
  // The lookup works for both events because the registry stores an entry before announcing it and
  // erases it only after announcing the removal.
  void Track(std::type_index type, int id, std::vector<T*>& pending) {
    T* object = nullptr;
    if (type == typeid(T) && TolvekObjectHelper::TryToGetObj<T>(id, object))
      pending.push_back(object);
  }

  std::vector<T*> _currentList;
  std::vector<T*> _shouldAddList;
  std::vector<T*> _shouldRemoveList;
  engine::ListenerId _addListener;
  engine::ListenerId _removeListener;
};

}  // namespace TolvekCore::Helpers
