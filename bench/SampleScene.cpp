// The sample scene, loaded from its template file, drawn frame after frame through the GL
// renderer off screen: the draw list must not allocate once the scene runs.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "AllocationCounter.h"
#include "app/SampleScene.h"
#include "engine/platform/EglOffscreenPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"

namespace {

void BM_SampleSceneDrawList(benchmark::State& state) {
  std::string error;
  auto platform = engine::EglOffscreenPlatform::Create({540, 960}, &error);
  if (!platform) {
    state.SkipWithError(error.c_str());
    return;
  }
  // The sample counts its launches in the preference store: keep that out of the user's folder.
  char folder[] = "/tmp/swerveshot-bench-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::DataFolder::SetPath(folder);
  engine::World world;
  world.GetInput().SetScreenSize(platform->ScreenSize());
  auto& render = world.AddSystem(
      std::make_unique<engine::RenderSystem>(world, engine::GlRenderer::Create(*platform, &error)));
  app::RegisterSampleScene(world);
  if (!world.LoadSceneNow("Sample")) {
    state.SkipWithError("the sample scene did not load");
    return;
  }
  for (int i = 0; i < 120; ++i) world.RunFrame(1.0f / 60.0f);  // buffers reach their size

  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.RunFrame(1.0f / 60.0f);  // the runner, rolls and camera move on
    state.ResumeTiming();
    bench::AllocationScope frame;
    if (state.range(0)) {
      render.Render();
    } else {
      benchmark::DoNotOptimize(render.BuildDrawList());
    }
    allocations += frame.Count();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

}  // namespace

// Argument 1: built and drawn by the GL renderer; 0: built only.
BENCHMARK(BM_SampleSceneDrawList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
