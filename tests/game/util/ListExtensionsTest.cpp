/*
 * Exercises the list and random helpers: shuffling, picking, inserting, reading the ends and
 * drawing numbers or enum values. Where the outcome is random, the tests check what must hold for
 * any draw, or draw often enough that every outcome should turn up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/time/Random.h"
#include "game/util/ListExtensions.h"
#include "game/util/RandomExtension.h"

using namespace ListExtensions;

namespace {

enum class Tint { Red, Green, Blue };

}  // namespace

// C++ cannot count enumerators, so the number is given by hand and must match Tint. The
// specialisation has to stand outside the unnamed namespace and before the first draw of a Tint.
template <>
constexpr int RandomExtension::EnumNameCount<Tint> = 3;

namespace {

// Three elements have 6 orders, so 600 shuffles give about 100 each; the bound of 60 leaves room
// for chance. The fixed seed makes the run repeatable.
TEST(ListExtensions, ShuffleKeepsTheElementsAndReachesEveryOrder) {
  engine::Random::Shared().InitState(11);
  std::vector<int> empty;
  TvShuffle(empty);
  std::vector<int> one{4};
  TvShuffle(one);
  EXPECT_EQ(one, std::vector<int>{4});
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 600; ++i) {
    std::vector<int> list{1, 2, 3};
    TvShuffle(list);
    ++orders[list];
  }
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders)
    EXPECT_GT(count, 60) << order[0] << order[1] << order[2];
}

TEST(ListExtensions, RandomItemAndItsRemoval) {
  std::vector<int> one{9};
  EXPECT_EQ(TvRandomItem(one), 9);
  std::vector<int> list{1, 2, 2, 3};
  const int taken = TvRandomItemRemove(list);
  std::multiset<int> expected{1, 2, 2, 3};
  // Erasing through the iterator removes one copy; erasing by value would drop both 2s.
  expected.erase(expected.find(taken));
  EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), expected);
}

TEST(ListExtensions, InsertionsAndEnds) {
  std::vector<int> list{2, 4};
  TvAddToFront(list, 1);
  TvAddBeforeOf(list, 4, 3);
  TvAddAfterOf(list, 4, 5);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(TvFirstOrDefault(list), 1);
  EXPECT_EQ(TvLastOrDefault(list), 5);
  EXPECT_FALSE(TvFirstOrDefault(std::vector<int>{}).has_value());
  EXPECT_FALSE(TvHasAny(std::vector<int>{}));
  EXPECT_EQ(TvPrintList(list, "levels: "), "levels: [1, 2, 3, 4, 5]");
  // Next to an item that is not there: at the end, never past it.
  TvAddAfterOf(list, 9, 6);
  TvAddBeforeOf(list, 9, 7);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(RandomExtension, BoundsAreHonoured) {
  std::set<int> inclusive, exclusive;
  for (int i = 0; i < 300; ++i) {
    int n = 0;
    RandomExtension::TvGetRandomInt(n, 1, 3, true);
    inclusive.insert(n);
    RandomExtension::TvGetRandomInt(n, 1, 3, false);
    exclusive.insert(n);
  }
  EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(exclusive, (std::set<int>{1, 2}));
  float f = 0.0f;
  // Equal bounds leave a single possible value.
  RandomExtension::TvGetRandomFloat(f, 2.0f, 2.0f);
  EXPECT_EQ(f, 2.0f);
  std::set<Tint> tints;
  for (int i = 0; i < 100; ++i) tints.insert(RandomExtension::TvGetRandomEnum<Tint>());
  EXPECT_EQ(tints.size(), 3u);
}

}  // namespace
