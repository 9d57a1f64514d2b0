#pragma once
// One seedable generator. The distributions are our own, so a seed gives the same numbers with
// every standard library (desktop and web builds agree).
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) { InitState(seed); }

  // The generator shared by the game; seeded by the host (--seed).
  static Random& Shared();

  void InitState(uint64_t seed);
  uint32_t NextUInt();
  // An integer in [min, max); min when the range is empty.
  int Range(int min, int max);
  // A float in [min, max].
  float Range(float min, float max);
  // A float in [0, 1].
  float Value();
  Vector3 InsideUnitSphere();
  Vector2 InsideUnitCircle();

 private:
  uint32_t _s[4];
};

}  // namespace engine
