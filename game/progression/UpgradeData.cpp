#include "game/progression/UpgradeData.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "game/motion/Mathc.h"
#include "game/progression/NumberText.h"
#include "game/progression/UpgradeStatic.h"

namespace TolvekGame::InGame::UpgradeSystem {

using TolvekCore::Helpers::Mathc;

namespace {

// The finest curve sampling taken: a precision of 0 or less, or a finer one, would sample the
// curve without end (or nearly so).
constexpr float kFinestCurvePrecision = 1e-4f;
constexpr float kDefaultCurvePrecision = 0.01f;
constexpr float kFlatCurveRange = 1e-5f;
// Far beyond any count that play reaches, and small enough that adding to it cannot overflow.
constexpr int kMaxStoredCount = 1000000;

}  // namespace

std::string UpgradeData::Description() const {
  return descriptionPrefix + NumberText(GetUpgradeCurrentRealValue()) + descriptionSuffix;
}

int UpgradeData::RewardedPurchaseCount() const {
  return UpgradeStatic::GetUpgradeButtonValue(upgradeName);
}

engine::PreferenceStore& UpgradeData::Preferences() const {
  return _preferences ? *_preferences : engine::Preferences();
}

int UpgradeData::StoredCount(const engine::PreferenceStore& store, const std::string& key) {
  return std::clamp(store.GetInt(key), 0, kMaxStoredCount);
}

int UpgradeData::PartialLevel() const {
  return StoredCount(Preferences(), PartialToggleKey() + "Total");
}

float UpgradeData::StepValue(const LevelTable& table, int targetLevel) {
  if (table.Empty()) return 0.0f;
  int key = table.Pairs().front().first;
  for (const auto& [entryKey, value] : table) {
    if (key < entryKey && entryKey <= targetLevel) key = entryKey;
  }
  return *table.Find(key);
}

float UpgradeData::GetTargetRealValue(int targetLevel) const {
  return StepValue(levelToRealValueDict, targetLevel);
}

float UpgradeData::GetTotalRealValue() const {
  float total = 0.0f;
  for (int k = 0; k < level; ++k) total += GetTargetRealValue(k);
  return total;
}

float UpgradeData::CheckForUpCost(float cost) const {
  float cap = upCost;
  if (useUpCostList) {
    for (const auto& [key, value] : upCostDict) {
      if (key > level) break;
      cap = value;
    }
  }
  return std::min(cost, cap);
}

float UpgradeData::GetTargetCost(int targetLevel) const {
  return CheckForUpCost(StepValue(levelToCostValueDict, targetLevel));
}

float UpgradeData::GetTotalCost() const {
  const int owned = isPartial ? PartialLevel() : level;
  const int counted = std::max(0, owned - RewardedPurchaseCount());
  // Beyond the table's highest key every increment is the same, so a large count (a partial
  // upgrade's toggles come from the preference store) costs no more than the table's length.
  int highestKey = 0;
  for (const auto& [key, value] : levelToCostValueDict) highestKey = std::max(highestKey, key);
  float cost = beginCost;
  int k = 0;
  for (; k < counted && k <= highestKey; ++k) cost += GetTargetCost(k);
  if (k < counted) cost += static_cast<float>(counted - k) * GetTargetCost(highestKey);
  return CheckForUpCost(cost);
}

void UpgradeData::CalculateRealLevel() {
  if (useList) {
    realLevel = valueList.empty()
                    ? 0.0f
                    : valueList[std::clamp<size_t>(static_cast<size_t>(std::max(level, 0)), 0,
                                                   valueList.size() - 1)];
    return;
  }
  if (maxLevel <= 0) {
    realLevel = 0.0f;
    return;
  }
  const auto t = static_cast<float>(
      Mathc::ClampedMap(level, 0, maxLevel, curve.FirstKeyTime(), curve.LastKeyTime()));
  const float at = curve.Evaluate(t);
  float precision = curvePrecision > 0.0f ? curvePrecision : kDefaultCurvePrecision;
  precision = std::max(precision, kFinestCurvePrecision);
  float largest = -999.0f;
  float smallest = 999.0f;
  for (float time = 0.0f; time <= 1.0f; time += precision) {
    const float sample = curve.Evaluate(time);
    largest = std::max(largest, sample);
    smallest = std::min(smallest, sample);
  }
  // A flat curve has no range to map from (its samples differ by rounding at most): its real
  // level is 0.
  realLevel = largest - smallest > kFlatCurveRange
                  ? static_cast<float>(Mathc::ClampedMap(at, smallest, largest, 0, maxLevel))
                  : 0.0f;
}

void UpgradeData::SyncCurrentCost() {
  _currentCost = GetTotalCost();
  CalculateRealLevel();
}

void UpgradeData::Upgrade(bool isRewarded) {
  if (level >= maxLevel) return;
  ++level;
  if (isRewarded) UpgradeStatic::AddRewardedLevel(upgradeName);
  if (upgradeSfx) upgradeSfx->PlaySfx();
  SyncCurrentCost();
  OnUpgrade.Invoke(level);
  OnUpgradeRealLevel.Invoke(realLevel);
  OnUpgradeFinished.Invoke();
}

}  // namespace TolvekGame::InGame::UpgradeSystem
