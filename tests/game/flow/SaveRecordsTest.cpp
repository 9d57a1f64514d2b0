/*
 * Checks how save records become text, how they are read back, and how bad values in that text are
 * repaired. Records go out through engine::RecordToText and come in through Parse, which reads the
 * text first and then lets the record correct itself. Text that can't be read as the record gives
 * nullopt, while readable text with negative numbers or repeated list keys gives a repaired
 * record. The last two tests call the records' own methods directly, with no text involved. Each
 * test builds its own records, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/assets/SaveRecord.h"
#include "game/flow/SaveRecords.h"

using namespace TolvekCore::Managers;
using TolvekGame::InGame::UpgradeSystem::StringToInt;
using TolvekGame::InGame::UpgradeSystem::UpgradeSave;

namespace {

// What loading a save file yields: the record, with the loaded values kept valid.
template <typename T>
std::optional<T> Parse(std::string_view text) {
  // Starts from the defaults, so a key absent from the text leaves its field as constructed.
  T record;
  if (!engine::RecordFromText(text, record)) return std::nullopt;
  // Decided at compile time: a record type without KeepValidValues comes back just as it was read.
  if constexpr (requires { record.KeepValidValues(); }) record.KeepValidValues();
  return record;
}

// The UTF-8 byte order mark. Writing puts it before the opening brace, but reading doesn't depend
// on it: the literals given to Parse below leave it out.
const std::string kMark = "\xEF\xBB\xBF";

TEST(SaveRecords, AreWrittenCompactlyWithTheMarkInDeclarationOrder) {
  CoreSaveData core;
  // The queue is filled to show that it isn't saved: the expected text has no key for it.
  core.PreviousLevelIndexList = {1, 2};
  // 0.1f has to come out as 0.1, not as the longer decimal it becomes when widened to double, and
  // 12.0f keeps its ".0".
  core.Score = 0.1f;
  core.HighDistance = 12.0f;
  EXPECT_EQ(engine::RecordToText(core),
            kMark + R"({"LevelNumber":0,"LevelIndex":0,"IsRandom":false,"HighDistance":12.0,)"
                    R"("LevelEndCompleteCount":0,"Score":0.1})");

  UpgradeSaveData upgrades;
  upgrades.UpgradeList.push_back(UpgradeSave{"Income", 3});
  upgrades.BulletPowerDamageSaveList.emplace_back("fire", 2);
  EXPECT_EQ(
      engine::RecordToText(upgrades),
      kMark +
          R"({"UpgradeList":[{"UpgradeKey":"Income","UpgradeLevel":3}],"UpgradeButtonSaveList":[],)"
          R"("ArrowLevel":0,"BulletPowerDamageLevel":0,"LastUpgradedTapeIndex":0,)"
          R"("BulletPowerDamageSaveList":[{"Key":"fire","Value":2}]})");

  EXPECT_EQ(engine::RecordToText(StoreSaveData{}),
            kMark +
                R"({"CostumeList":[],"CurrentCostume":"","AccessoryList":[],"CurrentAccessory":"",)"
                R"("LastUnlockedCosmeticLevel":0})");
  // Two entries still give an empty object, so the zone list isn't written either.
  ZoneSaveData zone;
  zone.ZoneSaveDataList.resize(2);
  EXPECT_EQ(engine::RecordToText(zone), kMark + "{}");
  EXPECT_EQ(engine::RecordToText(RemoteSaveData{}), kMark + "{}");
}

TEST(SaveRecords, CoreRecordRoundTripsWithAnEmptyQueue) {
  CoreSaveData saved;
  saved.LevelNumber = 4;
  saved.LevelIndex = 2;
  saved.IsRandom = true;
  // 33.25 and 1234.5 are exact in binary, so the loaded floats can be compared for equality.
  saved.HighDistance = 33.25f;
  saved.LevelEndCompleteCount = 5;
  saved.Score = 1234.5f;
  saved.PreviousLevelIndexList = {7};
  std::optional<CoreSaveData> loaded = Parse<CoreSaveData>(engine::RecordToText(saved));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->LevelNumber, 4);
  EXPECT_EQ(loaded->LevelIndex, 2);
  EXPECT_TRUE(loaded->IsRandom);
  EXPECT_EQ(loaded->HighDistance, 33.25f);
  EXPECT_EQ(loaded->LevelEndCompleteCount, 5);
  EXPECT_EQ(loaded->Score, 1234.5f);
  EXPECT_TRUE(loaded->PreviousLevelIndexList.empty());
}

TEST(SaveRecords, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  std::optional<CoreSaveData> loaded = Parse<CoreSaveData>(R"({"LevelIndex":3,"Costume":"hat"})");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->LevelIndex, 3);
  EXPECT_EQ(loaded->LevelNumber, 0);
  EXPECT_EQ(loaded->Score, 0.0f);
}

TEST(SaveRecords, NegativeCountsLevelsAndMoneyFromTheFileBecomeZero) {
  // HighDistance is given as the integer -2: a float field accepts it, and only then is it raised
  // to 0.
  std::optional<CoreSaveData> core =
      Parse<CoreSaveData>(R"({"LevelNumber":-5,"LevelIndex":-3,"LevelEndCompleteCount":-1,)"
                          R"("Score":-40.5,"HighDistance":-2})");
  ASSERT_TRUE(core);
  EXPECT_EQ(core->LevelNumber, 0);
  EXPECT_EQ(core->LevelEndCompleteCount, 0);
  // Left at -3, the next wins would play level 0 three times.
  EXPECT_EQ(core->LevelIndex, 0);
  EXPECT_EQ(core->Score, 0.0f);
  EXPECT_EQ(core->HighDistance, 0.0f);

  // The repair also reaches the values inside the list entries, not just the record's own fields.
  std::optional<UpgradeSaveData> upgrades = Parse<UpgradeSaveData>(
      R"({"ArrowLevel":-1,"BulletPowerDamageLevel":-2,"UpgradeButtonSaveList":[{"Key":"a","Value":-3}],)"
      R"("BulletPowerDamageSaveList":[{"Key":"b","Value":-4}]})");
  ASSERT_TRUE(upgrades);
  EXPECT_EQ(upgrades->ArrowLevel, 0);
  EXPECT_EQ(upgrades->BulletPowerDamageLevel, 0);
  EXPECT_EQ(upgrades->UpgradeButtonSaveList[0].Value, 0);
  EXPECT_EQ(upgrades->BulletPowerDamageSaveList[0].Value, 0);

  std::optional<StoreSaveData> store = Parse<StoreSaveData>(R"({"LastUnlockedCosmeticLevel":-7})");
  ASSERT_TRUE(store);
  EXPECT_EQ(store->LastUnlockedCosmeticLevel, 0);
}

TEST(SaveRecords, RepeatedKeysOfASavedListKeepTheFirstEntry) {
  // The entries a=1, b=2, a=9 shrink to a=1, b=2: the later duplicate is dropped and the order of
  // the rest is kept.
  std::optional<UpgradeSaveData> loaded = Parse<UpgradeSaveData>(
      R"({"UpgradeButtonSaveList":[{"Key":"a","Value":1},{"Key":"b","Value":2},{"Key":"a","Value":9}],)"
      R"("UpgradeList":[{"UpgradeKey":"Income","UpgradeLevel":-3}]})");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->UpgradeButtonSaveList.size(), 2u);
  EXPECT_EQ(loaded->UpgradeButtonSaveList[0].Value, 1);
  EXPECT_EQ(loaded->UpgradeButtonSaveList[1].Key, "b");
  EXPECT_EQ(loaded->UpgradeList[0].UpgradeLevel, 0);
}

TEST(SaveRecords, TextThatIsNoRecordIsUnreadable) {
  // A value of the wrong type fails the whole record instead of leaving that field at its default.
  // 1e12 fails too, being beyond the range of an int.
  for (const char* text : {"", "{not json", "[1,2]", R"({"LevelIndex":"two"})", R"({"IsRandom":1})",
                           R"({"LevelIndex":1e12})"}) {
    EXPECT_FALSE(Parse<CoreSaveData>(text)) << text;
  }
  // One list element that isn't of the expected kind is enough to reject the record around it.
  EXPECT_FALSE(Parse<StoreSaveData>(R"({"CostumeList":[3]})"));
  EXPECT_FALSE(Parse<UpgradeSaveData>(R"({"UpgradeList":[5]})"));
}

TEST(UpgradeSaveData, BulletPowerDamageLevelKeepsOneEntryPerId) {
  UpgradeSaveData record;
  // An id that was never set reads as level 0.
  EXPECT_EQ(record.GetBulletPowerDamageLevel("fire"), 0);
  record.SetBulletPowerDamageLevel("fire", 1);
  // Setting the same id again overwrites its entry, so the list stays at one entry and the level
  // reads 3.
  record.SetBulletPowerDamageLevel("fire", 3);
  EXPECT_EQ(record.BulletPowerDamageSaveList.size(), 1u);
  EXPECT_EQ(record.GetBulletPowerDamageLevel("fire"), 3);
  EXPECT_FALSE(record.HasSkipRewarded());
}

TEST(CoreSaveData, ResetLeavesTheQueue) {
  CoreSaveData record;
  record.Score = 5;
  record.LevelIndex = 2;
  record.IsRandom = true;
  record.PreviousLevelIndexList = {1};
  record.ResetValues();
  EXPECT_EQ(record.Score, 0.0f);
  EXPECT_EQ(record.LevelIndex, 0);
  EXPECT_FALSE(record.IsRandom);
  EXPECT_EQ(record.PreviousLevelIndexList.size(), 1u);
}

}  // namespace
