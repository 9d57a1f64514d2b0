#pragma once
// Sweep and prune: boxes sorted by their start along the axis where they spread most (on a road,
// its length), kept sorted from step to step by insertion sort, which is close to linear while
// things move a little each step. Only pairs with at least one active member are reported:
// colliders without a rigid body never meet each other.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

class Broadphase {
 public:
  enum Flag : uint8_t { kFree = 0, kPassive = 1, kActive = 2 };
  using Pair = std::pair<uint32_t, uint32_t>;

  void Insert(uint32_t id);
  // `bounds` and `flags` are indexed by id; ids flagged kFree leave the sweep.
  void Update(const std::vector<Aabb>& bounds, const std::vector<uint8_t>& flags);
  // The overlapping pairs found by the last Update, in sweep order.
  const std::vector<Pair>& Pairs() const { return _pairs; }

 private:
  // The whole box is kept here, so the sweep reads no other memory.
  struct Entry {
    float min;
    float max;
    Aabb box;
    uint32_t id;
    uint8_t flag;
  };
  int ChooseAxis(const std::vector<Aabb>& bounds) const;

  std::vector<Entry> _entries;
  std::vector<Pair> _pairs;
  int _axis = 2;
  int _stepsToAxisCheck = 0;
};

}  // namespace engine
