/*
 * Holds the scene build order in one array, which serves both to find the next scene and to
 * register the scene files.
 */
#include "game/flow/StartupScenes.h"

#include <array>

#include "engine/assets/SceneFile.h"

namespace TolvekGame {

namespace {
constexpr std::array<const char*, 3> kBuildOrder{kLogoSceneName, kLoadingSceneName, kGameSceneName};
}  // namespace

std::string SceneAfter(const std::string& sceneName) {
  // The loop stops before the last entry, so the game scene and unknown names both fall through to
  // the game scene.
  for (size_t i = 0; i + 1 < kBuildOrder.size(); ++i) {
    if (sceneName == kBuildOrder[i]) return kBuildOrder[i + 1];
  }
  return kGameSceneName;
}

void RegisterSceneFiles(engine::World& world, engine::AssetLibrary& library) {
  for (const char* scene : kBuildOrder) {
    engine::RegisterSceneFile(world, scene, library, std::string("scenes/") + scene + ".json");
  }
}

}  // namespace TolvekGame
