/*
 * Checks a bag that draws indices at random without replacement and refills once every count is
 * used up. Draws come from the shared random generator, so tests that depend on its state seed it
 * first.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/time/Random.h"
#include "game/util/SpawnRate.h"

using TolvekCore::Essential::SpawnRate;

namespace {

TEST(SpawnRate, EveryRoundDrawsEachIndexItsCountAndNoCountGoesNegative) {
  engine::Random::Shared().InitState(7);
  SpawnRate bag({5, 3, 2});
  std::map<int, int> drawn;
  for (int i = 0; i < 10000; ++i) {
    ++drawn[bag.Get()];
    for (int index = 0; index < 3; ++index) ASSERT_GE(bag.Remaining(index), 0) << i;
  }
  // A round is 5 + 3 + 2 = 10 draws, so 10000 draws are exactly 1000 full rounds and the totals
  // are exact for any seed.
  EXPECT_EQ(drawn, (std::map<int, int>{{0, 5000}, {1, 3000}, {2, 2000}}));
  EXPECT_EQ(bag.Drawn(), 0);
}

TEST(SpawnRate, TheThirdDrawOfTwoAndOneEmptiesTheBagAndItRefills) {
  SpawnRate bag({2, 1});
  bag.Get();
  bag.Get();
  EXPECT_EQ(bag.Remaining(0) + bag.Remaining(1), 1);
  bag.Get();
  EXPECT_EQ(bag.Remaining(0), 2);
  EXPECT_EQ(bag.Remaining(1), 1);
}

TEST(SpawnRate, AnEmptyBagGivesIndexZeroWithoutDrawing) {
  engine::Random::Shared().InitState(3);
  SpawnRate bag({0, 0});
  // A separate generator with the same seed gives the number the shared one must still return if
  // Get consumed nothing.
  const uint32_t expected = [] {
    engine::Random copy;
    copy.InitState(3);
    return copy.NextUInt();
  }();
  EXPECT_EQ(bag.Get(), 0);
  EXPECT_EQ(engine::Random::Shared().NextUInt(), expected);
}

TEST(SpawnRate, WeightsChooseAmongTheIndicesLeftAndZeroWeightsFallBackToTheCounts) {
  engine::Random::Shared().InitState(11);
  SpawnRate bag({3, 3});
  std::vector<float> onlySecond = {0.0f, 1.0f};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bag.Get(onlySecond), 1);
  EXPECT_EQ(bag.Get(onlySecond), 0);  // the weights of what is left add up to 0: counts decide
  // The fallback writes the counts before the draw, 3 and 0, into the caller's vector.
  EXPECT_EQ(onlySecond, (std::vector<float>{3.0f, 0.0f}));
  EXPECT_TRUE(bag.TryGiveBack(1));
  EXPECT_TRUE(bag.TryGetSpecificCount(1));
  EXPECT_FALSE(bag.TryGetSpecificCount(1));
  bag.SetNewRatio({1.0f, 1.0f});
  EXPECT_EQ(bag.GetWithRatio(), 0);
}

}  // namespace
