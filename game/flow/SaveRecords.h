#pragma once
// The player's saved progress: five plain records, one file each. The game manager owns them for
// the process; other systems change them in place and then ask it to save. Each record's Fields
// lists what its file holds, in order; the rest (the queue) lives in memory only.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace TolvekGame::InGame::UpgradeSystem {

struct UpgradeSave {
  std::string UpgradeKey;
  int32_t UpgradeLevel = 0;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("UpgradeKey", UpgradeKey);
    v("UpgradeLevel", UpgradeLevel);
  }
};

struct StringToInt {
  StringToInt() = default;
  StringToInt(std::string key, int32_t value) : Key(std::move(key)), Value(value) {}
  std::string Key;
  int32_t Value = 0;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("Key", Key);
    v("Value", Value);
  }
};

}  // namespace TolvekGame::InGame::UpgradeSystem

namespace TolvekCore::Managers {

struct BaseSaveData {};

struct CoreSaveData : BaseSaveData {
  int32_t LevelNumber = 0;  // levels won so far; the player sees LevelNumber + 1
  int32_t LevelIndex = 0;   // the level the next load plays
  bool IsRandom = false;    // the ordered list is done: levels come from the random phase
  std::deque<int32_t> PreviousLevelIndexList;  // recent loads; never written to the file
  float HighDistance = 0.0f;
  int32_t LevelEndCompleteCount = 0;
  float Score = 0.0f;  // the money

  void ResetValues();
  void SetIsRandom(bool isRandom) { IsRandom = isRandom; }
  void SetPreviousLevelList(const std::deque<int32_t>& queue) { PreviousLevelIndexList = queue; }
  // A saved file is outside input: counts, the level index and money below 0 become 0.
  void KeepValidValues();

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("LevelNumber", LevelNumber);
    v("LevelIndex", LevelIndex);
    v("IsRandom", IsRandom);
    v("HighDistance", HighDistance);
    v("LevelEndCompleteCount", LevelEndCompleteCount);
    v("Score", Score);
  }
};

struct UpgradeSaveData : BaseSaveData {
  std::vector<TolvekGame::InGame::UpgradeSystem::UpgradeSave> UpgradeList;
  std::vector<TolvekGame::InGame::UpgradeSystem::StringToInt> UpgradeButtonSaveList;
  int32_t ArrowLevel = 0;
  int32_t BulletPowerDamageLevel = 0;
  int32_t LastUpgradedTapeIndex = 0;
  std::vector<TolvekGame::InGame::UpgradeSystem::StringToInt> BulletPowerDamageSaveList;

  int32_t GetBulletPowerDamageLevel(const std::string& id) const;
  void SetBulletPowerDamageLevel(const std::string& id, int32_t level);
  bool HasSkipRewarded() const { return false; }
  // A saved file is outside input: levels below 0 become 0, and a key repeated in a keyed list
  // keeps its first entry.
  void KeepValidValues();

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("UpgradeList", UpgradeList);
    v("UpgradeButtonSaveList", UpgradeButtonSaveList);
    v("ArrowLevel", ArrowLevel);
    v("BulletPowerDamageLevel", BulletPowerDamageLevel);
    v("LastUpgradedTapeIndex", LastUpgradedTapeIndex);
    v("BulletPowerDamageSaveList", BulletPowerDamageSaveList);
  }
};

struct StoreSaveData : BaseSaveData {
  std::vector<std::string> CostumeList;
  std::string CurrentCostume;
  std::vector<std::string> AccessoryList;
  std::string CurrentAccessory;
  int32_t LastUnlockedCosmeticLevel = 0;

  // A saved file is outside input: a level below 0 becomes 0.
  void KeepValidValues();

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("CostumeList", CostumeList);
    v("CurrentCostume", CurrentCostume);
    v("AccessoryList", AccessoryList);
    v("CurrentAccessory", CurrentAccessory);
    v("LastUnlockedCosmeticLevel", LastUnlockedCosmeticLevel);
  }
};

// Its list's elements are not a stored element record: the file holds an empty object.
struct ZoneSaveData : BaseSaveData {
  std::vector<ZoneSaveData> ZoneSaveDataList;

  template <typename Visitor>
  void Fields(Visitor&) {}
};

struct RemoteSaveData : BaseSaveData {
  template <typename Visitor>
  void Fields(Visitor&) {}
};

}  // namespace TolvekCore::Managers
