/*
 * Builds a run-time copy of the listed upgrade assets, keyed by name, and keeps the copies' levels
 * in step with the game manager's upgrade record. Construct fills the table and ties each stored
 * copy's OnUpgrade event to Save, then ApplySavedLevels carries recorded levels into the copies.
 * Save goes the other way, from copy to record. Without a game manager neither direction does
 * anything.
 */
#include "game/progression/UpgradeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"

namespace TolvekGame::InGame::UpgradeSystem {

using TolvekCore::Helpers::Singleton;
using TolvekCore::Managers::GameManager;

void UpgradeManager::Construct() {
  MakeSingleton<UpgradeManager>();
  _upgradeDataDict.Clear();
  for (const engine::AssetRef<UpgradeData>& asset : upgradeList) {
    if (!asset) continue;
    engine::AssetRef<UpgradeData> copy = asset.Copy();
    if (!copy) {
      engine::Log::Error("UpgradeManager", "the UpgradeData type is not registered");
      return;
    }
    copy->SetPreferences(preferences);
    copy->SyncCurrentCost();
    if (!_upgradeDataDict.TryAdd(copy->upgradeName, copy)) {
      engine::Log::Error("UpgradeManager", "two upgrades are named '" + copy->upgradeName +
                                               "'; the later one is skipped");
      // Leaving here skips the OnUpgrade hook, so a rejected duplicate cannot write to the record
      // under the name the first upgrade holds.
      continue;
    }
    // The name is captured by value because the callback outlives this loop. The event's int is
    // ignored, since Save reads the level from the stored copy.
    copy->OnUpgrade.Add([this, name = copy->upgradeName](int) { Save(name); });
  }
  // The records are loaded by now (the game manager comes first): the UI and the experience bar,
  // created later in this pass but before its StartInitialization, see the saved levels.
  ApplySavedLevels();
}

void UpgradeManager::StartInitialization() {
  ApplySavedLevels();
}

void UpgradeManager::ApplySavedLevels() {
  GameManager* gameManager = Singleton::Get<GameManager>();
  if (!gameManager) return;
  for (const UpgradeSave& save : gameManager->GetUpgradeSaveData()->UpgradeList) {
    engine::AssetRef<UpgradeData> data = GetUpgradeData(save.UpgradeKey);
    if (!data) continue;
    // With a maximum of 5, a saved 9 becomes 5 and a saved -2 becomes 0. The inner max keeps the
    // upper bound from falling below 0, which std::clamp requires.
    data->SetUpgradeLevel(std::clamp(save.UpgradeLevel, 0, std::max(data->MaxLevel(), 0)));
    data->SyncCurrentCost();
  }
}

engine::AssetRef<UpgradeData> UpgradeManager::GetUpgradeData(const std::string& upgradeName) const {
  const engine::AssetRef<UpgradeData>* found = _upgradeDataDict.Find(upgradeName);
  return found ? *found : engine::AssetRef<UpgradeData>();
}

void UpgradeManager::Save(const std::string& upgradeName) {
  engine::AssetRef<UpgradeData> data = GetUpgradeData(upgradeName);
  GameManager* gameManager = Singleton::Get<GameManager>();
  if (!data || !gameManager) return;
  auto& list = gameManager->GetUpgradeSaveData()->UpgradeList;
  auto record = std::find_if(list.begin(), list.end(), [&](const UpgradeSave& save) {
    return save.UpgradeKey == upgradeName;
  });
  if (record != list.end()) {
    record->UpgradeLevel = data->UpgradeLevel();
  } else {
    UpgradeSave save;
    save.UpgradeKey = upgradeName;
    save.UpgradeLevel = data->UpgradeLevel();
    list.push_back(save);
  }
  gameManager->SaveUpgrade();
}

}  // namespace TolvekGame::InGame::UpgradeSystem
