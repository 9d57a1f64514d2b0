/*
 * Prepares a world for the game by registering types and scenes, and starts the publisher kit
 * through one helper that the offline and online starts share.
 */
#include "app/GameBoot.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/net/HttpSystem.h"
#include "engine/publisher/DataFolderKitStorage.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/analytics/StudioServicesStart.h"
#include "game/flow/StartupScenes.h"
#include "game/wiring/GameTypes.h"

namespace app {

const char* GameAssetsFolder() {
  return SWERVESHOT_ASSETS_DIR;
}

void RegisterGame(engine::World& world, engine::AssetLibrary& assets) {
  TolvekGame::RegisterGameTypes();
  TolvekGame::RegisterSceneFiles(world, assets);
}

namespace {

// A null `http` means offline. The static storage takes the data folder's path at the first call
// only, so the folder must be set before that.
void StartPublisherKit(engine::net::HttpClient* http) {
  // The kit keeps its storage for the rest of the process.
  static engine::publisher::DataFolderKitStorage storage(engine::DataFolder::Path(),
                                                         engine::Preferences());
  TolvekCore::Utility::StartPublisherKit(storage, http,
                                         [](const char* name) { return std::getenv(name); });
}

}  // namespace

void StartPublisherKitOffline() {
  StartPublisherKit(nullptr);
}

void StartPublisherKitOnline(engine::World& world) {
  // The world owns the HTTP system, so it must live as long as the kit uses this client.
  auto& http =
      world.AddSystem(std::make_unique<engine::net::HttpSystem>(engine::net::CreateHttpClient()));
  StartPublisherKit(&http.Client());
}

}  // namespace app
