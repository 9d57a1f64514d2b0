#pragma once
// The measured loop of the draw-list benchmarks: each iteration builds the draw list (argument
// 0) or builds and draws it (argument 1), counting heap allocations per frame. `between` runs
// before each iteration, untimed (to move the scene on).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/render/RenderSystem.h"

namespace bench {

template <typename Between>
void MeasureDrawList(benchmark::State& state, engine::RenderSystem& render, Between between) {
  uint64_t allocations = 0;
  for (auto _ : state) {
    between();
    AllocationScope frame;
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

}  // namespace bench
