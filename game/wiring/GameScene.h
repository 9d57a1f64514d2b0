#pragma once
// The game scene: the state handler and the manager constructor with its container (the game,
// level and score managers and their bindings). Levels are swapped inside it.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/core/Blueprint.h"
#include "game/core/ManagerContainer.h"
#include "game/flow/StartupScenes.h"
#include "game/progression/UpgradeData.h"

namespace TolvekGame {

struct GameSceneSetup {
  std::vector<TolvekCore::Blueprint> levelList;
  std::vector<TolvekCore::Blueprint> randomLevelList;
  int tutorialLevelCount = 0;
  int previousLevelCount = 0;
  // The shop's upgrades (the upgrade manager's list) and the one the score manager's income reads
  // (through its bindings).
  std::vector<engine::AssetRef<TolvekGame::InGame::UpgradeSystem::UpgradeData>> upgradeList;
  engine::AssetRef<TolvekGame::InGame::UpgradeSystem::UpgradeData> incomeUpgradeData;
  // The store of the partial-upgrade counters; the process's preference store when null.
  engine::PreferenceStore* preferences = nullptr;
  // Managers added after the game's own in the secondary pass.
  std::vector<TolvekCore::Blueprint> extraSecondaryManagers;
};

// A level of nothing but its level object.
TolvekCore::Blueprint PlainLevel(const std::string& name);

// Until the authored levels exist: three ordered and two random plain levels.
GameSceneSetup DefaultGameSceneSetup();

std::shared_ptr<TolvekCore::Managers::ManagerContainer> MakeManagerContainer(
    const GameSceneSetup& setup);

void BuildGameScene(engine::World& world, const GameSceneSetup& setup);
void RegisterGameScene(engine::World& world, GameSceneSetup setup);

}  // namespace TolvekGame
