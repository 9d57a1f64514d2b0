#pragma once
// The two sides of pooling: a pool hands objects out and takes them back; a pooled object is told
// how to return itself.
#include <functional>

namespace TolvekCore::Essential::ObjectPooling {

template <typename T>
class ObjectPool;

template <typename T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual T* Pull() = 0;
  virtual void Push(T* t) = 0;
};

template <typename T>
class IPoolable {
 public:
  using ReturnAction = std::function<void(T*)>;

  virtual ~IPoolable() = default;
  // Receives the action that returns this object to the pool it was pulled from; an empty action
  // when that pool is gone.
  virtual void Initialize(ReturnAction returnAction) = 0;
  // The object's request to go back: calls the return action with itself.
  virtual void ReturnToPool() = 0;

  bool IsInPool() const { return _inPool; }

 private:
  friend class ObjectPool<T>;
  // Set while the object waits in a pool, so that returning it twice cannot put it on the stack
  // twice (and hand it out to two callers).
  bool _inPool = false;
};

}  // namespace TolvekCore::Essential::ObjectPooling
