#pragma once
// The shop's upgrades at run time: a copy of every authored upgrade asset, the saved levels
// applied, and each level gained saved at once. Consumers look upgrades up by name. It must be
// constructed before the UI and the experience bar, which bind to its upgrades when created.
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/SerializedDictionary.h"
#include "game/core/ManagerBase.h"
#include "game/progression/UpgradeData.h"

namespace TolvekGame::InGame::UpgradeSystem {

class UpgradeManager : public TolvekCore::Managers::ManagerBase {
 public:
  std::vector<engine::AssetRef<UpgradeData>> upgradeList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("upgradeList", upgradeList);
  }

  // The store the partial counters live in; the process's preference store unless set.
  engine::PreferenceStore* preferences = nullptr;

  // Copies the authored upgrades (first prices and real levels; a name already taken is logged
  // and the later asset skipped) and applies the saved levels, so that what is created after it
  // in the same pass (the UI, the experience bar) sees them.
  void Construct() override;
  // Applies the saved levels again (the same values, unless the game manager came later).
  void StartInitialization() override;

  // The run-time upgrade of that name, or null.
  engine::AssetRef<UpgradeData> GetUpgradeData(const std::string& upgradeName) const;
  // Writes the upgrade's level into the upgrade record and saves the record.
  void Save(const std::string& upgradeName);

 private:
  // Levels of the upgrade record; levels above an upgrade's maximum are held at it, unknown names
  // skipped.
  void ApplySavedLevels();

  engine::SerializedDictionary<std::string, engine::AssetRef<UpgradeData>> _upgradeDataDict;
};

}  // namespace TolvekGame::InGame::UpgradeSystem
