/*
 * Prices, values and levels of a single upgrade are computed here from plain fields, with no scene
 * or manager running. Each test sets a level and step tables on the fixture's upgrade, then reads
 * the getters, which work from the fields as they stand at that moment. The real level is
 * different: it changes only after CalculateRealLevel or an upgrade. Rewarded levels live in a
 * static dictionary shared by the whole process, so the fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/storage/PreferenceStore.h"
#include "game/progression/UpgradeData.h"
#include "game/progression/UpgradeStatic.h"
#include "tests/game/support/TempFolder.h"

namespace {

using TolvekGame::InGame::UpgradeSystem::UpgradeData;
using TolvekGame::InGame::UpgradeSystem::UpgradeStatic;

class UpgradeDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UpgradeStatic::UpgradeButtonDictionary().Clear();
    data.upgradeName = "Test";
    data.maxLevel = 20;
    data.beginCost = 100;
    // A step table: the entry at key 0 holds for higher levels until a larger key takes over. Each
    // paid level therefore adds 50 to the base of 100.
    data.levelToCostValueDict.TryAdd(0, 50);
  }
  void TearDown() override { UpgradeStatic::UpgradeButtonDictionary().Clear(); }
  UpgradeData data;
};

// Level 3 costs 100 + 3 * 50 = 250. One rewarded level leaves two paid ones, 200. With 5 rewarded
// the paid count stops at zero, so the price never drops below the base.
TEST_F(UpgradeDataTest, PriceCountsOwnedLevelsButNotRewardedOnes) {
  data.level = 3;
  EXPECT_EQ(data.GetTotalCost(), 250.0f);
  UpgradeStatic::UpgradeButtonDictionary().Set("Test", 1);
  EXPECT_EQ(data.GetTotalCost(), 200.0f);
  UpgradeStatic::UpgradeButtonDictionary().Set("Test", 5);  // more rewarded than owned
  EXPECT_EQ(data.GetTotalCost(), 100.0f);
}

TEST_F(UpgradeDataTest, CeilingCapsTheTotalAndEveryIncrement) {
  data.level = 22;  // 100 + 22 * 50 = 1200
  EXPECT_EQ(data.GetTotalCost(), 1000.0f);

  data.beginCost = 2000;
  // With this flag the ceiling comes from upCostDict by level instead of the flat 1000 seen above.
  // The base of 2000 is over both ceilings, so the total equals the ceiling itself.
  data.useUpCostList = true;
  data.upCostDict.TryAdd(0, 500);
  data.upCostDict.TryAdd(5, 800);
  data.levelToCostValueDict.Set(0, 600);
  struct Case {
    int level;
    float cap;
  };
  // Levels 4 and 5 sit on either side of the step. The increment of 600 is cut to 500 below level
  // 5 and passes whole under the 800 ceiling from there on.
  for (Case c : {Case{0, 500}, Case{4, 500}, Case{5, 800}, Case{9, 800}}) {
    data.level = c.level;
    EXPECT_EQ(data.GetTotalCost(), c.cap) << "level " << c.level;
    EXPECT_EQ(data.GetTargetCost(0), std::min(600.0f, c.cap)) << "level " << c.level;
  }
}

TEST_F(UpgradeDataTest, ValueTableIsAStepTableByLevel) {
  data.levelToRealValueDict.TryAdd(0, 1);
  data.levelToRealValueDict.TryAdd(5, 2);
  data.level = 7;
  // The total sums the steps of levels 0 to 6: five at 1 and two at 2 make 9. The current value is
  // a single lookup at level 7, which lands on key 5.
  EXPECT_EQ(data.GetTotalRealValue(), 9.0f);
  EXPECT_EQ(data.GetUpgradeCurrentRealValue(), 2.0f);
  data.level = 3;
  EXPECT_EQ(data.GetUpgradeCurrentRealValue(), 1.0f);
  EXPECT_EQ(UpgradeData::StepValue({}, 4), 0.0f);
  data.descriptionPrefix = "+";
  data.descriptionSuffix = " range";
  EXPECT_EQ(data.Description(), "+1 range");
}

TEST_F(UpgradeDataTest, RealLevelFollowsTheCurveAndFallsBackSafely) {
  data.maxLevel = 10;
  data.level = 5;
  data.curve = engine::Curve::Linear(0, 0, 1, 1);
  data.CalculateRealLevel();
  EXPECT_NEAR(data.RealUpgradeLevel(), 5.0f, 1e-4f);

  data.curvePrecision = 0;  // would sample without end
  data.CalculateRealLevel();
  EXPECT_NEAR(data.RealUpgradeLevel(), 5.0f, 1e-4f);
  data.curvePrecision = -1;
  data.CalculateRealLevel();
  EXPECT_NEAR(data.RealUpgradeLevel(), 5.0f, 1e-4f);

  data.curve = engine::Curve::Linear(0, 3, 1, 3);  // flat: no range to map from
  data.CalculateRealLevel();
  EXPECT_EQ(data.RealUpgradeLevel(), 0.0f);
  data.curve = engine::Curve();
  data.CalculateRealLevel();
  EXPECT_EQ(data.RealUpgradeLevel(), 0.0f);

  data.useList = true;
  data.CalculateRealLevel();  // an empty list
  EXPECT_EQ(data.RealUpgradeLevel(), 0.0f);
  // Level 5 is past the end of this list of three, so the last entry is used.
  data.valueList = {0, 2, 4};
  data.CalculateRealLevel();
  EXPECT_EQ(data.RealUpgradeLevel(), 4.0f);
}

TEST_F(UpgradeDataTest, UpgradeRaisesTheLevelUpToTheMaximumAndNotifiesInOrder) {
  data.maxLevel = 2;
  std::vector<std::string> calls;
  data.OnUpgrade.Add([&](int level) { calls.push_back("level " + std::to_string(level)); });
  data.OnUpgradeRealLevel.Add([&](float) { calls.push_back("real"); });
  data.OnUpgradeFinished.Add([&] { calls.push_back("finished"); });
  data.Upgrade(false);
  data.Upgrade(false);
  data.Upgrade(false);  // at the maximum: nothing
  EXPECT_EQ(data.UpgradeLevel(), 2);
  EXPECT_EQ(data.Cost(), 200.0f);
  // The level callback comes first, then the real level, then the finish. The third call adds no
  // entries, so listeners hear nothing once the maximum is reached.
  EXPECT_EQ(calls, (std::vector<std::string>{"level 1", "real", "finished", "level 2", "real",
                                             "finished"}));
}

TEST_F(UpgradeDataTest, PartialPriceCountsPaidTogglesAndSurvivesAHugeStoredCount) {
  game_testing::TempFolder folder;
  engine::PreferenceStore store(folder.File("preferences.json"));
  data.SetPreferences(&store);
  data.isPartial = true;
  data.level = 1;
  store.SetInt("Partial_Toggle_TestTotal", 4);
  // The price counts the 4 stored toggles, 100 + 4 * 50, and not the level of 1. A negative count
  // is read as 0, which leaves the base price.
  EXPECT_EQ(data.GetTotalCost(), 300.0f);
  store.SetInt("Partial_Toggle_TestTotal", -7);  // outside input
  EXPECT_EQ(data.PartialLevel(), 0);
  EXPECT_EQ(data.GetTotalCost(), 100.0f);
  store.SetInt("Partial_Toggle_TestTotal", 2000000000);  // priced without walking every toggle
  EXPECT_EQ(data.GetTotalCost(), 1000.0f);
}

}  // namespace
