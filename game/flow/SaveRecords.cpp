/*
 * Repairs the save records in place and looks up bullet power levels by key. Each keyed list is
 * first cut down to one entry per key, then negative numbers in the records are raised to 0. The
 * lookup and the setter both stop at the first entry with a matching key, so they depend on keys
 * staying unique.
 */
#include "game/flow/SaveRecords.h"

#include <algorithm>
#include <unordered_set>

namespace TolvekCore::Managers {

// PreviousLevelIndexList is not touched, so the recent loads survive a reset.
void CoreSaveData::ResetValues() {
  Score = 0.0f;
  HighDistance = 0.0f;
  LevelEndCompleteCount = 0;
  LevelNumber = 0;
  LevelIndex = 0;
  IsRandom = false;
}

void CoreSaveData::KeepValidValues() {
  LevelNumber = std::max(LevelNumber, 0);
  LevelIndex = std::max(LevelIndex, 0);
  LevelEndCompleteCount = std::max(LevelEndCompleteCount, 0);
  // NaN fails every comparison: it becomes 0 too.
  if (!(Score >= 0.0f)) Score = 0.0f;
  if (!(HighDistance >= 0.0f)) HighDistance = 0.0f;
}

namespace {

template <typename T, typename KeyOf>
void KeepFirstOfEachKey(std::vector<T>& list, KeyOf keyOf) {
  std::unordered_set<std::string> seen;
  // The insert reports false for a key already in the set, which marks the entry for removal: keys
  // a, b, a leave a, b in their old order. The set is captured by reference, so copies of the
  // predicate share it.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const T& entry) { return !seen.insert(keyOf(entry)).second; }),
             list.end());
}

}  // namespace

void UpgradeSaveData::KeepValidValues() {
  using TolvekGame::InGame::UpgradeSystem::StringToInt;
  using TolvekGame::InGame::UpgradeSystem::UpgradeSave;
  KeepFirstOfEachKey(UpgradeList, [](const UpgradeSave& e) { return e.UpgradeKey; });
  KeepFirstOfEachKey(UpgradeButtonSaveList, [](const StringToInt& e) { return e.Key; });
  KeepFirstOfEachKey(BulletPowerDamageSaveList, [](const StringToInt& e) { return e.Key; });
  for (UpgradeSave& entry : UpgradeList) entry.UpgradeLevel = std::max(entry.UpgradeLevel, 0);
  for (auto* list : {&UpgradeButtonSaveList, &BulletPowerDamageSaveList}) {
    for (StringToInt& entry : *list) entry.Value = std::max(entry.Value, 0);
  }
  ArrowLevel = std::max(ArrowLevel, 0);
  BulletPowerDamageLevel = std::max(BulletPowerDamageLevel, 0);
  LastUpgradedTapeIndex = std::max(LastUpgradedTapeIndex, 0);
}

void StoreSaveData::KeepValidValues() {
  LastUnlockedCosmeticLevel = std::max(LastUnlockedCosmeticLevel, 0);
}

int32_t UpgradeSaveData::GetBulletPowerDamageLevel(const std::string& id) const {
  for (const auto& entry : BulletPowerDamageSaveList) {
    if (entry.Key == id) return entry.Value;
  }
  // An id without an entry reads the same as one stored at level 0.
  return 0;
}

// The level is stored as given; negative values are raised to 0 only by KeepValidValues. Appending
// only after a failed search keeps one entry per id.
void UpgradeSaveData::SetBulletPowerDamageLevel(const std::string& id, int32_t level) {
  for (auto& entry : BulletPowerDamageSaveList) {
    if (entry.Key == id) {
      entry.Value = level;
      return;
    }
  }
  BulletPowerDamageSaveList.emplace_back(id, level);
}

}  // namespace TolvekCore::Managers
