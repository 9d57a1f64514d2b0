#pragma once
// Listener lists. Invoking runs over a snapshot of the list as it stood when the invocation
// began: a listener may add or remove listeners (itself included) while it runs; removed ones
// still hear the current invocation, added ones hear the next. The snapshot is a shared reference,
// so invoking never allocates; only a change made during an invocation copies the list.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct ListenerId {
  uint64_t value = 0;
  constexpr bool operator==(const ListenerId&) const = default;
  explicit constexpr operator bool() const { return value != 0; }
};

namespace detail {
ListenerId NextListenerId();
}

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerId Add(Callback callback) { return Insert(std::move(callback), nullptr, {}); }

  // A member listener can later be removed by naming the same object and method.
  template <typename T>
  ListenerId Add(T* object, void (T::*method)(Args...)) {
    return Insert([object, method](Args... args) { (object->*method)(args...); }, object,
                  KeyOf(method));
  }

  bool Remove(ListenerId id) {
    return RemoveFirst([id](const Entry& e) { return e.id == id; });
  }

  // Removes the first occurrence of this object and method.
  template <typename T>
  bool Remove(T* object, void (T::*method)(Args...)) {
    MethodKey key = KeyOf(method);
    return RemoveFirst([&](const Entry& e) { return e.object == object && e.method == key; });
  }

  void RemoveAll() {
    if (!_entries) return;
    if (_entries.use_count() > 1) {
      _entries.reset();
    } else {
      _entries->clear();
    }
  }

  void Invoke(Args... args) const {
    std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) entry.callback(args...);
  }

  size_t Count() const { return _entries ? _entries->size() : 0; }

 private:
  using MethodKey = std::array<unsigned char, 16>;
  struct Entry {
    ListenerId id;
    Callback callback;
    const void* object;
    MethodKey method;
  };

  template <typename M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  // The list to change: copied first if an invocation is walking the current one.
  std::vector<Entry>& Writable() {
    if (!_entries) {
      _entries = std::make_shared<std::vector<Entry>>();
    } else if (_entries.use_count() > 1) {
      _entries = std::make_shared<std::vector<Entry>>(*_entries);
    }
    return *_entries;
  }

  ListenerId Insert(Callback callback, const void* object, MethodKey method) {
    ListenerId id = detail::NextListenerId();
    Writable().push_back(Entry{id, std::move(callback), object, method});
    return id;
  }

  template <typename Match>
  bool RemoveFirst(Match match) {
    if (!_entries) return false;
    for (size_t i = 0; i < _entries->size(); ++i) {
      if (match((*_entries)[i])) {
        std::vector<Entry>& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }

  std::shared_ptr<std::vector<Entry>> _entries;
};

// Plain callback lists in code behave exactly like event lists.
template <typename... Args>
using CallbackList = Event<Args...>;

}  // namespace engine
