// Feeds arbitrary bytes to the simulator's level reading: the text is parsed as a level file and
// instantiated with the game's types, nested templates coming from the shipped assets. A level
// that fails must leave no object behind.
#include <cstdlib>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/wiring/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    TolvekGame::RegisterGameTypes();
    return true;
  }();
  (void)ready;
  static engine::AssetLibrary library(SWERVESHOT_ASSETS_DIR);
  engine::World world;
  std::shared_ptr<const engine::Template> level;
  try {
    level = library.ParseTemplate("fuzz-level.json",
                                  std::string(reinterpret_cast<const char*>(data), size));
  } catch (const engine::AssetError&) {
    return 0;
  }
  if (!engine::Instantiate(*level, world) && world.ObjectCount() != 0) std::abort();
  world.RunFrame(1.0f / 60.0f);
  return 0;
}
