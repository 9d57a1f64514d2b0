/*
 * Puts three components and two data assets into the engine's registry through one function, whose
 * static initializer does the work.
 */
#include "game/progression/ProgressionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/progression/ExpBar.h"
#include "game/progression/ExpContainer.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeData.h"
#include "game/progression/UpgradeManager.h"

namespace TolvekGame::InGame {

void RegisterProgressionTypes() {
  // The lambda runs on the first call; later calls find the static already initialized, so no name
  // is registered twice.
  static const bool registered = [] {
    engine::RegisterComponent<UpgradeSystem::UpgradeManager>("UpgradeManager");
    engine::RegisterComponent<ExperienceSystem::ExpBar>("ExpBar");
    engine::RegisterComponent<UpgradeSystem::UpgradeButton>("UpgradeButton");
    engine::RegisterDataAsset<UpgradeSystem::UpgradeData>("UpgradeData");
    engine::RegisterDataAsset<ExperienceSystem::ExpContainer>("ExpContainer");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame::InGame
