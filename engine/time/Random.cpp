/*
 * Produces a repeatable number stream from a 64-bit seed. The distributions all draw from
 * NextUInt, so they share one four-word state and the order of calls shapes later results.
 */
#include "engine/time/Random.h"

namespace engine {

namespace {
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}
}  // namespace

Random& Random::Shared() {
  static Random shared;
  return shared;
}

void Random::InitState(uint64_t seed) {
  // SplitMix64 advances `seed` by reference, so the two outputs differ and the state cannot be all
  // zero, where the generator would stay stuck.
  uint64_t a = SplitMix64(seed);
  uint64_t b = SplitMix64(seed);
  _s[0] = static_cast<uint32_t>(a);
  _s[1] = static_cast<uint32_t>(a >> 32);
  _s[2] = static_cast<uint32_t>(b);
  _s[3] = static_cast<uint32_t>(b >> 32);
}

// xoshiro128**
uint32_t Random::NextUInt() {
  uint32_t result = Rotl(_s[1] * 5, 7) * 9;
  uint32_t t = _s[1] << 9;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = Rotl(_s[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting: INT_MIN to INT_MAX spans 4294967295, which an int cannot hold.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Lemire's multiply-shift with rejection: unbiased for every span.
  uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < span) {
    // This is 2^32 mod span, which is below span, so a larger `low` skips the division. For span 6
    // it is 4: a `low` of 0 to 3 is redrawn.
    uint32_t threshold = static_cast<uint32_t>((0x100000000ULL - span) % span);
    while (low < threshold) {
      product = static_cast<uint64_t>(NextUInt()) * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float Random::Value() {
  return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    // Braces evaluate left to right, so a seed gives the same point everywhere; about 52% of the
    // cube's points are kept.
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace engine
