#pragma once
// The scenes of the start-up path and their build order: the logo, then the loading scene, then
// the game scene.
#include <string>

#include "engine/scene/World.h"

namespace TolvekGame {

inline constexpr const char* kLogoSceneName = "LogoScene";
inline constexpr const char* kLoadingSceneName = "LoadingScene";

// The scene that follows `sceneName` in the build order (the game scene ends it).
std::string SceneAfter(const std::string& sceneName);

void RegisterStartupScenes(engine::World& world);

}  // namespace TolvekGame
