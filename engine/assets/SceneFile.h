#pragma once
// Scenes from files: a scene file has the template form, holding one root object or a list of
// them. Registering one makes World::LoadScene(name) build it from the file.
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/World.h"

namespace engine {

// The file is read when the scene loads, not now; a scene that fails to build stays empty and
// its error is logged. `library` must outlive the world's use of the scene.
void RegisterSceneFile(World& world, const std::string& sceneName, AssetLibrary& library,
                       std::string path);

}  // namespace engine
