#pragma once
// The base of scene objects and components: an instance id, unique among live objects and never
// reused in a process, and a slot in the process-wide table that handles resolve through.
#include <cstdint>

namespace engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return _instanceId; }

 protected:
  Object();

 private:
  template <typename T>
  friend class Handle;
  uint32_t _slot;
  uint32_t _generation;
  int _instanceId;
};

namespace detail {
// Resolves a slot to its object if the generation still matches (the object is alive).
Object* ResolveSlot(uint32_t slot, uint32_t generation);
}  // namespace detail

}  // namespace engine
