#pragma once
// The game scene of the progression tests: the flow's managers plus the upgrade manager over
// upgrades built in code, the partial counters in a store of the test's own data folder.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SaveRecord.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/Singleton.h"
#include "game/flow/ScoreManager.h"
#include "game/progression/UpgradeData.h"
#include "game/progression/UpgradeManager.h"
#include "game/wiring/GameScene.h"
#include "game/wiring/GameTypes.h"
#include "tests/game/support/BootScene.h"
#include "tests/support/TempFolder.h"

namespace game_testing {

using TolvekGame::InGame::UpgradeSystem::UpgradeData;
using TolvekGame::InGame::UpgradeSystem::UpgradeManager;

// An upgrade: begin cost 100, 50 more per level owned, value 1 per level.
inline engine::AssetRef<UpgradeData> MakeUpgrade(const std::string& name, int maxLevel,
                                                 bool isPartial = false) {
  auto data = std::make_shared<UpgradeData>();
  data->upgradeName = name;
  data->maxLevel = maxLevel;
  data->beginCost = 100;
  data->levelToCostValueDict.TryAdd(0, 50);
  data->levelToRealValueDict.TryAdd(0, 1);
  data->isPartial = isPartial;
  return engine::AssetRef<UpgradeData>(data);
}

// A data folder that outlives the scenes booted in it (a restart boots a second one), apart from
// the folder each scene makes for itself.
class ShopFolder {
 public:
  ShopFolder() { store.emplace(File("preferences.json")); }

  std::string Path() const { return _folder.Path(); }
  std::string File(const std::string& name) const { return _folder / name; }

 private:
  testing_support::TempFolder _folder;

 public:
  std::optional<engine::PreferenceStore> store;
};

class ShopScene : public BootScene {
 public:
  // `createdAfter` joins the initial pass after the game's managers, as the UI does.
  ShopScene(ShopFolder& folder, std::vector<engine::AssetRef<UpgradeData>> upgrades,
            engine::AssetRef<UpgradeData> income = {},
            std::vector<TolvekCore::Blueprint> createdAfter = {})
      : BootScene(
            Container(folder, std::move(upgrades), std::move(income), std::move(createdAfter))) {
    TolvekGame::RegisterGameTypes();
    engine::DataFolder::SetPath(folder.Path());
  }

  static UpgradeManager& Upgrades() {
    return *TolvekCore::Helpers::Singleton::Get<UpgradeManager>();
  }
  static TolvekCore::Managers::ScoreManager& Score() {
    return *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::ScoreManager>();
  }
  static TolvekCore::Managers::UpgradeSaveData SavedUpgrades(const ShopFolder& folder) {
    TolvekCore::Managers::UpgradeSaveData record;
    engine::LoadRecord(folder.File("UpgradeSaveFile.tolvek"), record);
    return record;
  }

 private:
  static std::shared_ptr<TolvekCore::Managers::ManagerContainer> Container(
      ShopFolder& folder, std::vector<engine::AssetRef<UpgradeData>> upgrades,
      engine::AssetRef<UpgradeData> income, std::vector<TolvekCore::Blueprint> createdAfter) {
    TolvekGame::GameSceneSetup setup;
    setup.levelList.push_back(TolvekGame::PlainLevel("Level0"));
    setup.upgradeList = std::move(upgrades);
    setup.incomeUpgradeData = std::move(income);
    setup.preferences = &*folder.store;
    auto container = TolvekGame::MakeManagerContainer(setup);
    for (TolvekCore::Blueprint& blueprint : createdAfter) {
      container->initializeInitialManagers.push_back(std::move(blueprint));
    }
    return container;
  }
};

}  // namespace game_testing
