/*
 * These tests run upgrades through a booted shop scene and a save file on disk. An upgrade changes
 * the level in memory and writes the record at once; the next boot reads it back and applies it by
 * name. A restart is played by building a second scene over the same folder. The static count of
 * rewarded levels outlives a scene, so it has to be cleared before a restart can show that the
 * file restored it.
 */
#include <gtest/gtest.h>

#include "engine/assets/SaveRecord.h"
#include "game/progression/UpgradeStatic.h"
#include "tests/game/progression/ShopScene.h"

namespace {

using game_testing::MakeUpgrade;
using game_testing::ShopFolder;
using game_testing::ShopScene;
using TolvekGame::InGame::UpgradeSystem::UpgradeStatic;

// Reads the record from disk, not from the live manager. A name that was not saved gives -1, which
// no real level can be mistaken for, since 0 is a valid one.
int SavedLevel(const ShopFolder& folder, const std::string& name) {
  for (const auto& save : ShopScene::SavedUpgrades(folder).UpgradeList) {
    if (save.UpgradeKey == name) return save.UpgradeLevel;
  }
  return -1;
}

TEST(UpgradeManager, LevelsAreSavedAtOnceAndRestoredOnRestart) {
  ShopFolder folder;
  {
    // The inner block destroys this scene before the restart, so the level can come back only
    // through the folder, which outlives both.
    ShopScene scene(folder, {MakeUpgrade("Range", 3)});
    scene.Boot();
    auto range = ShopScene::Upgrades().GetUpgradeData("Range");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->Cost(), 100.0f);
    for (int expected = 1; expected <= 3; ++expected) {
      range->Upgrade(false);
      EXPECT_EQ(SavedLevel(folder, "Range"), expected);
    }
    EXPECT_FALSE(ShopScene::Upgrades().GetUpgradeData("Unknown"));
  }
  ShopScene restarted(folder, {MakeUpgrade("Range", 3)});
  restarted.Boot();
  auto range = ShopScene::Upgrades().GetUpgradeData("Range");
  EXPECT_EQ(range->UpgradeLevel(), 3);
  // The price is worked out again from the restored level: 100 + 3 * 50.
  EXPECT_EQ(range->Cost(), 250.0f);
}

TEST(UpgradeManager, SavedLevelsAboveTheMaximumAreHeldAtItAndUnknownNamesSkipped) {
  ShopFolder folder;
  TolvekCore::Managers::UpgradeSaveData saved;
  saved.UpgradeList.push_back({"Range", 99});
  saved.UpgradeList.push_back({"Gone", 2});
  // The record must be on disk before Boot, which reads it. Level 99 comes back as 3, and the
  // entry with no matching upgrade does not stop the boot.
  engine::SaveRecord(folder.File("UpgradeSaveFile.tolvek"), saved);
  ShopScene scene(folder, {MakeUpgrade("Range", 3)});
  scene.Boot();
  auto range = ShopScene::Upgrades().GetUpgradeData("Range");
  EXPECT_EQ(range->UpgradeLevel(), 3);
  EXPECT_EQ(range->GetTotalRealValue(), 3.0f);
}

TEST(UpgradeManager, RewardedLevelIsWrittenToTheRecordAtOnceAndDoesNotRaiseThePrice) {
  ShopFolder folder;
  ShopScene scene(folder, {MakeUpgrade("Range", 3)});
  scene.Boot();
  auto range = ShopScene::Upgrades().GetUpgradeData("Range");
  range->Upgrade(true);
  // The level rises to 1 but counts as rewarded, so no paid level is left and the price stays at
  // its base.
  EXPECT_EQ(range->Cost(), 100.0f);
  const auto record = ShopScene::SavedUpgrades(folder);
  ASSERT_EQ(record.UpgradeButtonSaveList.size(), 1u);
  EXPECT_EQ(record.UpgradeButtonSaveList[0].Key, "Range");
  EXPECT_EQ(record.UpgradeButtonSaveList[0].Value, 1);
  EXPECT_EQ(SavedLevel(folder, "Range"), 1);
  // A restart reads the rewarded count back: the price still leaves that level out.
  UpgradeStatic::UpgradeButtonDictionary().Clear();
  ShopScene restarted(folder, {MakeUpgrade("Range", 3)});
  restarted.Boot();
  EXPECT_EQ(UpgradeStatic::GetUpgradeButtonValue("Range"), 1);
  EXPECT_EQ(ShopScene::Upgrades().GetUpgradeData("Range")->Cost(), 100.0f);
}

TEST(UpgradeManager, IncomeUpgradeBoostsTheMoneyThatMayBeBoosted) {
  ShopFolder folder;
  auto income = MakeUpgrade("Income", 5);
  // One level is worth 0.5, which adds half to boosted money: 10 becomes 15. The later unboosted
  // 10 is added whole, giving 25.
  income->levelToRealValueDict.Set(0, 0.5f);
  ShopScene scene(folder, {income}, income);
  scene.Boot();
  ShopScene::Upgrades().GetUpgradeData("Income")->Upgrade(false);  // total value 0.5
  ShopScene::Score().IncreaseScore(10, true);
  EXPECT_EQ(ShopScene::Score().GameScore()->Value(), 15.0f);
  EXPECT_EQ(ShopScene::Score().LevelScore()->Value(), 15.0f);
  ShopScene::Score().IncreaseScore(10, false);
  EXPECT_EQ(ShopScene::Score().GameScore()->Value(), 25.0f);
}

}  // namespace
