#pragma once
// A first-in-first-out queue that any thread may add to. Taking empties it in one step, so a
// consumer handles exactly what was there when it began, however fast producers add.
#include <mutex>
#include <vector>

namespace TolvekCore::Analytics {

template <typename T>
class ConcurrentQueue {
 public:
  void Enqueue(T item) {
    std::lock_guard lock(_mutex);
    _items.push_back(std::move(item));
  }

  // Appends every queued item to `out`, in order.
  void TakeAll(std::vector<T>& out) {
    std::lock_guard lock(_mutex);
    if (out.empty()) {
      out.swap(_items);
    } else {
      for (T& item : _items) out.push_back(std::move(item));
      _items.clear();
    }
  }

  bool Empty() const {
    std::lock_guard lock(_mutex);
    return _items.empty();
  }

  void Clear() {
    std::lock_guard lock(_mutex);
    _items.clear();
  }

 private:
  mutable std::mutex _mutex;
  std::vector<T> _items;
};

}  // namespace TolvekCore::Analytics
