#include "game/flow/SaveRecords.h"

namespace TolvekCore::Managers {

void CoreSaveData::ResetValues() {
  Score = 0.0f;
  HighDistance = 0.0f;
  LevelEndCompleteCount = 0;
  LevelNumber = 0;
  LevelIndex = 0;
  IsRandom = false;
}

int32_t UpgradeSaveData::GetBulletPowerDamageLevel(const std::string& id) const {
  for (const auto& entry : BulletPowerDamageSaveList) {
    if (entry.Key == id) return entry.Value;
  }
  return 0;
}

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
