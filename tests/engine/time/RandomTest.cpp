/*
 * Checks that equal seeds repeat a sequence and that draws keep to their ranges.
 */
#include <gtest/gtest.h>

#include "engine/time/Random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.NextUInt();
    EXPECT_EQ(x, b.NextUInt());
    // Single draws of two seeds may coincide, so one difference in 100 is enough.
    differs |= x != c.NextUInt();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangesStayInsideTheirBounds) {
  engine::Random r(7);
  int seen[5] = {};
  for (int i = 0; i < 5000; ++i) {
    int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    // Shifts -2..2 to the indices 0..4; 3 is excluded.
    ++seen[v + 2];
    float f = r.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    ASSERT_LE(r.InsideUnitSphere().SqrMagnitude(), 1.0f);
  }
  for (int count : seen) EXPECT_GT(count, 800);  // every value drawn, roughly evenly
  EXPECT_EQ(r.Range(4, 4), 4);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(r.Range(4, 1), 4);
}

}  // namespace
