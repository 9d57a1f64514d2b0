// The game's boot, headless, as a process start does it: from an empty world and a fresh asset
// library to the end of the first frame of the first level (the scene and manager templates read,
// the manager passes, the five save records read and written, the bindings, the first level
// load). The data folder holds the records of the previous iteration, as on every start after the
// first.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "game/flow/StartupScenes.h"
#include "game/wiring/GameScene.h"
#include "game/wiring/GameTypes.h"

namespace {

void BM_BootToFirstLevelFrame(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "swerveshot-bench-boot";
  std::filesystem::create_directories(folder);
  engine::DataFolder::SetPath(folder.string());
  TolvekGame::RegisterGameTypes();
  for (auto _ : state) {
    engine::AssetLibrary assets(SWERVESHOT_ASSETS_DIR);
    engine::World world;
    TolvekGame::RegisterSceneFiles(world, assets);
    world.LoadSceneNow(TolvekGame::kGameSceneName);
    world.GetInput().BeginFrame({});
    world.RunFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(world.ObjectCount());
  }
  state.SetLabel("target: 30 ms");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootToFirstLevelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
