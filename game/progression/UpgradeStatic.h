#pragma once
// Shop state shared across the process: how many levels of each upgrade a rewarded advertisement
// granted (kept in the upgrade save record), the ratio of the last partial-button progress, and the
// fire rate collected in the current level.
#include <string>

#include "engine/assets/SerializedDictionary.h"

namespace TolvekCore::Managers {
class GameManager;
}  // namespace TolvekCore::Managers

namespace TolvekGame::InGame::UpgradeSystem {

class UpgradeStatic {
 public:
  // Upgrade name -> levels granted by a rewarded advertisement, in the saved order.
  static engine::SerializedDictionary<std::string, int>& UpgradeButtonDictionary();
  static inline float PartialUpgradeButtonRatio = 0.0f;
  static inline float CollectedFireRateAmount = 0.0f;

  // The rewarded count of `id`; an unknown id is added with 0.
  static int GetUpgradeButtonValue(const std::string& id);
  // Counts one rewarded level of `id` and writes the table to the upgrade record at once, so that
  // a process killed before the game manager is disabled does not lose it.
  static void AddRewardedLevel(const std::string& id);
  // Rebuilds the table from the game manager's upgrade record (counts below 0 read as 0).
  static void SetButtonUpgradeDict();
  static void SetButtonUpgradeDict(TolvekCore::Managers::GameManager& gameManager);
  // Writes the table into the game manager's upgrade record and saves it.
  static void SaveButtonUpgradeDict();
  static void SaveButtonUpgradeDict(TolvekCore::Managers::GameManager& gameManager);
  static void ClearOnLevelStart() { CollectedFireRateAmount = 0.0f; }
};

}  // namespace TolvekGame::InGame::UpgradeSystem
