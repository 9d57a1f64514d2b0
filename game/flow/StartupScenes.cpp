#include "game/flow/StartupScenes.h"

#include <array>

#include "game/flow/GameScene.h"
#include "game/flow/LoadingScreen.h"

namespace TolvekGame {

namespace {

using namespace TolvekCore::LoadingScreenSystems;

constexpr std::array<const char*, 3> kBuildOrder{kLogoSceneName, kLoadingSceneName, kGameSceneName};

void BuildLogoScene(engine::World& world) {
  world.CreateObject("Logo")->AddComponent<LogoScreen>();
}

void BuildLoadingScene(engine::World& world) {
  world.CreateObject("BetweenScenesValueSetter")->AddComponent<BetweenScenesValueSetter>();
  engine::GameObject* canvas = world.CreateObject("LoadingCanvas");
  canvas->SetActive(false);
  world.CreateObject("SceneLoader")->AddComponent<SceneLoader>()->canvasGO = canvas;
}

}  // namespace

std::string SceneAfter(const std::string& sceneName) {
  for (size_t i = 0; i + 1 < kBuildOrder.size(); ++i) {
    if (sceneName == kBuildOrder[i]) return kBuildOrder[i + 1];
  }
  return kGameSceneName;
}

void RegisterStartupScenes(engine::World& world) {
  world.RegisterScene(kLogoSceneName, &BuildLogoScene);
  world.RegisterScene(kLoadingSceneName, &BuildLoadingScene);
}

}  // namespace TolvekGame
