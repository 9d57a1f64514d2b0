#pragma once
// One permanent upgrade of the shop: its level, the price of the next level and the value each
// level grants. The upgrade manager holds a run-time copy of every authored asset; consumers read
// those copies by name (`UpgradeManager::GetUpgradeData`).
//
// Tables keyed by level (`levelToRealValueDict`, `levelToCostValueDict`, `upCostDict`) are step
// tables: the entry of the greatest key not above the level, the first entry below every key.
// The price of the next level is `beginCost` plus one cost increment per level owned (partial
// upgrades count paid toggles instead), levels granted by a rewarded advertisement excepted, all
// capped by the ceiling.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Curve.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SerializedDictionary.h"
#include "engine/core/Event.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Texture.h"
#include "game/presentation/SfxData.h"

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace TolvekGame::InGame::UpgradeSystem {

class UpgradeData : public engine::DataAsset {
 public:
  using LevelTable = engine::SerializedDictionary<int, float>;

  std::string upgradeName;
  int level = 0;  // the authored value is the starting level, before a save applies
  int maxLevel = 0;
  float beginCost = 0.0f;
  std::string title;
  std::string descriptionPrefix;
  std::string descriptionSuffix;
  LevelTable levelToRealValueDict;
  LevelTable levelToCostValueDict;
  std::shared_ptr<const engine::Texture> icon;  // the button's icon; null keeps the image's own
  float upCost = 1000.0f;
  bool useUpCostList = false;
  LevelTable upCostDict;
  engine::Curve curve;
  float curvePrecision = 0.01f;
  float realLevel = 0.0f;
  engine::AssetRef<TolvekCore::Audio::SfxData> upgradeSfx;  // played on each level gained
  bool useList = false;
  std::vector<float> valueList;
  bool isPartial = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("upgradeName", upgradeName);
    v("level", level);
    v("maxLevel", maxLevel);
    v("beginCost", beginCost);
    v("title", title);
    v("descriptionPrefix", descriptionPrefix);
    v("descriptionSuffix", descriptionSuffix);
    v("levelToRealValueDict", levelToRealValueDict);
    v("levelToCostValueDict", levelToCostValueDict);
    v("icon", icon);
    v("upCost", upCost);
    v("useUpCostList", useUpCostList);
    v("upCostDict", upCostDict);
    v("curve", curve);
    v("curvePrecision", curvePrecision);
    v("realLevel", realLevel);
    v("upgradeSfx", upgradeSfx);
    v("useList", useList);
    v("valueList", valueList);
    v("isPartial", isPartial);
  }

  // Raised by every level gained, in this order.
  engine::Event<int> OnUpgrade;
  engine::Event<float> OnUpgradeRealLevel;
  engine::Event<> OnUpgradeFinished;

  const std::string& UpgradeName() const { return upgradeName; }
  float Cost() const { return _currentCost; }
  int UpgradeLevel() const { return level; }
  void SetUpgradeLevel(int value) { level = value; }
  int MaxLevel() const { return maxLevel; }
  bool IsMaxed() const { return level >= maxLevel; }
  const std::string& Title() const { return title; }
  const std::shared_ptr<const engine::Texture>& Icon() const { return icon; }
  std::string Description() const;
  float RealUpgradeLevel() const { return realLevel; }
  // Levels granted by a rewarded advertisement: they do not raise the price.
  int RewardedPurchaseCount() const;
  std::string PartialToggleKey() const { return "Partial_Toggle_" + upgradeName; }
  // Toggles paid in all towards partial levels (read from the preference store; never below 0).
  int PartialLevel() const;

  // A counter of the preference store, which is outside input: held to [0, 1000000].
  static int StoredCount(const engine::PreferenceStore& store, const std::string& key);

  // The store the partial counters live in; the process's preference store unless set.
  engine::PreferenceStore& Preferences() const;
  void SetPreferences(engine::PreferenceStore* store) { _preferences = store; }

  // One level more (nothing at the maximum); `isRewarded` counts it as granted, not bought.
  void Upgrade(bool isRewarded);
  void SyncCurrentCost();

  float GetUpgradeCurrentRealValue() const { return GetTargetRealValue(level); }
  // The value of every owned level together.
  float GetTotalRealValue() const;
  float GetTargetRealValue(int targetLevel) const;
  // The price of the next level.
  float GetTotalCost() const;
  float GetTargetCost(int targetLevel) const;
  float CheckForUpCost(float cost) const;
  void CalculateRealLevel();

  // The step-table lookup of `table` at `targetLevel` (0 for an empty table).
  static float StepValue(const LevelTable& table, int targetLevel);

 private:
  float _currentCost = 0.0f;
  engine::PreferenceStore* _preferences = nullptr;
};

}  // namespace TolvekGame::InGame::UpgradeSystem
