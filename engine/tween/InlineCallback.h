#pragma once
// A move-only callable stored inside the object itself, never on the heap, so creating a tween with
// callbacks allocates nothing. A callable that captures more than the buffer holds is a compile
// error: capture a handle or a pointer instead of large values.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature, std::size_t Capacity = 48>
class InlineCallback;

template <typename R, typename... Args, std::size_t Capacity>
class InlineCallback<R(Args...), Capacity> {
 public:
  InlineCallback() = default;
  InlineCallback(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  template <typename F>
  requires(!std::is_same_v<std::decay_t<F>, InlineCallback> &&
           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
      // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the clause above excludes copies
      InlineCallback(F&& f) {  // NOLINT(google-explicit-constructor): stands in for a function
    using Fn = std::decay_t<F>;
    static_assert(sizeof(Fn) <= Capacity, "callback captures too much: capture a handle instead");
    static_assert(alignof(Fn) <= alignof(std::max_align_t), "callback over-aligned");
    if constexpr (std::is_constructible_v<bool, const Fn&>) {
      if (!static_cast<bool>(f)) return;  // an empty std::function or a null pointer
    }
    ::new (static_cast<void*>(_storage)) Fn(std::forward<F>(f));
    _ops = &kOps<Fn>;
  }

  InlineCallback(InlineCallback&& other) noexcept { MoveFrom(other); }
  InlineCallback& operator=(InlineCallback&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  InlineCallback(const InlineCallback&) = delete;
  InlineCallback& operator=(const InlineCallback&) = delete;
  ~InlineCallback() { Reset(); }

  explicit operator bool() const { return _ops != nullptr; }
  R operator()(Args... args) const { return _ops->invoke(_storage, std::forward<Args>(args)...); }

  void Reset() {
    if (_ops) _ops->destroy(_storage);
    _ops = nullptr;
  }

 private:
  struct Ops {
    R (*invoke)(void*, Args&&...);
    void (*move)(void* to, void* from);
    void (*destroy)(void*);
  };
  template <typename Fn>
  static constexpr Ops kOps = {
      [](void* f, Args&&... args) -> R {
        return (*static_cast<Fn*>(f))(std::forward<Args>(args)...);
      },
      [](void* to, void* from) { ::new (to) Fn(std::move(*static_cast<Fn*>(from))); },
      [](void* f) { static_cast<Fn*>(f)->~Fn(); },
  };

  void MoveFrom(InlineCallback& other) {
    if (!other._ops) return;
    other._ops->move(_storage, other._storage);
    _ops = other._ops;
    other.Reset();
  }

  alignas(std::max_align_t) mutable unsigned char _storage[Capacity];
  const Ops* _ops = nullptr;
};

}  // namespace engine
