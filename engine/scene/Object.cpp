#include "engine/scene/Object.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
  int nextInstanceId = 0;
};

// At namespace scope, so that resolving a handle (done all the time) needs no guard check. No
// object is created before main, so the table is always initialised first.
SlotTable g_table;

SlotTable& Table() {
  return g_table;
}

}  // namespace

Object::Object() {
  SlotTable& t = Table();
  if (t.free.empty()) {
    t.slots.push_back(Slot{});
    _slot = static_cast<uint32_t>(t.slots.size() - 1);
  } else {
    _slot = t.free.back();
    t.free.pop_back();
  }
  t.slots[_slot].object = this;
  _generation = t.slots[_slot].generation;
  _instanceId = ++t.nextInstanceId;
}

Object::~Object() {
  SlotTable& t = Table();
  Slot& s = t.slots[_slot];
  s.object = nullptr;
  ++s.generation;  // every handle to this object now reads as null
  t.free.push_back(_slot);
}

namespace detail {
Object* ResolveSlot(uint32_t slot, uint32_t generation) {
  const SlotTable& t = Table();
  if (slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

}  // namespace engine
