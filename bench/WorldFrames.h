#pragma once
// Runs a world's frames as a benchmark's iterations, once it has reached steady state, and
// reports the time per object and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "engine/scene/World.h"

namespace bench {

// `beforeFrame()` runs ahead of every frame, inside the measurement: what a host does between
// frames, such as handing in the frame's input.
template <typename BeforeFrame>
void MeasureWorldFrames(benchmark::State& state, engine::World& world, int objects,
                        const std::string& perObjectCounter, BeforeFrame beforeFrame) {
  constexpr float kFrame = 1.0f / 60.0f;
  for (int i = 0; i < 3; ++i) {
    beforeFrame();
    world.RunFrame(kFrame);
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    AllocationScope frame;
    beforeFrame();
    world.RunFrame(kFrame);
    allocations += frame.Count();
  }
  double frames = static_cast<double>(state.iterations());
  state.counters[perObjectCounter] = benchmark::Counter(
      frames * objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

inline void MeasureWorldFrames(benchmark::State& state, engine::World& world, int objects,
                               const std::string& perObjectCounter = "ns_per_object") {
  MeasureWorldFrames(state, world, objects, perObjectCounter, [] {});
}

}  // namespace bench
