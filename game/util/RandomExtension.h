#pragma once
// Random numbers for gameplay, from the shared seeded random source.
#include "engine/time/Random.h"

namespace RandomExtension {

// The number of names of an enumeration; specialize it for each enumeration drawn from.
template <typename T>
constexpr int EnumNameCount = 0;

// An integer from `v1` up to `v2`, exclusive, or inclusive with `isIncludeV2`.
inline void TvGetRandomInt(int& number, int v1, int v2, bool isIncludeV2) {
  number = engine::Random::Shared().Range(v1, isIncludeV2 ? v2 + 1 : v2);
}

// A float between the bounds, both included.
inline void TvGetRandomFloat(float& number, float v1, float v2) {
  number = engine::Random::Shared().Range(v1, v2);
}

// The value whose number is drawn from 0 to the name count - 1: for enumerations not numbered
// 0 to n - 1 this yields numbers rather than names.
template <typename T>
T TvGetRandomEnum() {
  static_assert(EnumNameCount<T> > 0, "specialize RandomExtension::EnumNameCount for this type");
  return static_cast<T>(engine::Random::Shared().Range(0, EnumNameCount<T>));
}

}  // namespace RandomExtension
