// The game's boot, headless: from an empty world to the end of the first frame of the first level
// (the manager passes, the five save records read and written, the bindings, the first level
// load). The data folder holds the records of the previous iteration, as on every start after the
// first.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "game/flow/GameScene.h"

namespace {

void BM_BootToFirstLevelFrame(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "swerveshot-bench-boot";
  std::filesystem::create_directories(folder);
  engine::DataFolder::SetPath(folder.string());
  for (auto _ : state) {
    engine::World world;
    TolvekGame::RegisterGameScene(world, TolvekGame::DefaultGameSceneSetup());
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
