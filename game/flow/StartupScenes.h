#pragma once
// The game's scenes as authored files and their build order: the logo, then the loading scene,
// then the game scene.
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/World.h"

namespace TolvekGame {

inline constexpr const char* kLogoSceneName = "LogoScene";
inline constexpr const char* kLoadingSceneName = "LoadingScene";
inline constexpr const char* kGameSceneName = "GameScene";
inline constexpr const char* kManagerContainerPath = "managers/ManagerContainer.json";

// The scene that follows `sceneName` in the build order (the game scene ends it).
std::string SceneAfter(const std::string& sceneName);

// The logo, loading and game scenes from `scenes/<name>.json` of the library's folder. The
// library must outlive the world's use of them.
void RegisterSceneFiles(engine::World& world, engine::AssetLibrary& library);

}  // namespace TolvekGame
