#pragma once
// What every way of running the game shares: the type registrations, the logo, loading and game
// scenes read from the game's assets folder, and the publisher kit on the data folder.
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/World.h"

namespace app {

// The project's assets folder, or the copy the web page packages.
const char* GameAssetsFolder();

// Registers every type the game's files name and the game's scenes, read through `assets` (which
// must outlive the world's use of them). Loads nothing yet.
void RegisterGame(engine::World& world, engine::AssetLibrary& assets);

// The publisher kit on the data folder (set it first) with the settings file and the
// environment's overrides. Offline, remote values come from the cached copy alone.
void StartPublisherKitOffline();
// Gives `world` the platform's HTTP client and starts the kit on it; the studio client that the
// game scene's platform manager creates finds the same client in the world. Without settings
// nothing is sent and the game plays as offline.
void StartPublisherKitOnline(engine::World& world);

}  // namespace app
