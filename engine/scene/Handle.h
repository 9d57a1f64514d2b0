#pragma once
// A weak reference to a scene object or component. It reads as null once its object is
// destroyed, so "if the target still exists" is a null test. Game code keeps handles, never
// owning pointers.
#include <cstddef>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

template <typename T>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  Handle(T* object) {  // NOLINT(google-explicit-constructor): a handle stands in for a pointer
    if (object) {
      const Object* base = object;
      _slot = base->_slot;
      _generation = base->_generation;
    }
  }
  template <typename U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const {
    if (_generation == 0) return nullptr;
    return static_cast<T*>(detail::ResolveSlot(_slot, _generation));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  template <typename U>
  friend class Handle;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

}  // namespace engine
