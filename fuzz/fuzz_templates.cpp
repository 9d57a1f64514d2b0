// Feeds arbitrary bytes to the template loader and instantiates what parses. A failed build must
// leave no object behind.
#include <cstdlib>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    return true;
  }();
  (void)quiet;
  // No files: nested templates and asset paths fail to load, which is a path worth covering.
  static engine::AssetLibrary library("/nonexistent");
  engine::World world;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const engine::Template> source;
  try {
    source = library.ParseTemplate("fuzz.json", text);
  } catch (const engine::AssetError&) {
    return 0;
  }
  if (!engine::InstantiateScene(*source, world) && world.ObjectCount() != 0) std::abort();
  world.RunFrame(1.0f / 60.0f);
  return 0;
}
