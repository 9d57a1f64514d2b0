/*
 * Registers a scene as a callback that loads its template through the library and instantiates it
 * into whichever world is passed in.
 */
#include "engine/assets/SceneFile.h"

#include "engine/assets/Template.h"

namespace engine {

void RegisterSceneFile(World& world, const std::string& sceneName, AssetLibrary& library,
                       std::string path) {
  world.RegisterScene(sceneName, [&library, path = std::move(path)](World& target) {
    if (std::shared_ptr<const Template> scene = library.LoadTemplate(path)) {
      InstantiateScene(*scene, target);
    }
  });
}

}  // namespace engine
