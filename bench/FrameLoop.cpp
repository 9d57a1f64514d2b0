// One frame of the world with many ticking components, and with many waiting routines.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

constexpr int kObjects = 10000;
constexpr float kFrame = 1.0f / 60.0f;

class Ticker final : public engine::Component {
 public:
  void Update() override { value += 1.0f; }
  float value = 0.0f;
};

class Waiter final : public engine::Component {
 public:
  void Start() override { StartRoutine(Loop()); }

 private:
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame{};
  }
};

template <typename T>
void RunFrames(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kObjects; ++i) world.CreateObject("o")->AddComponent<T>();
  for (int i = 0; i < 3; ++i) world.RunFrame(kFrame);  // reach steady state

  uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope frame;
    world.RunFrame(kFrame);
    allocations += frame.Count();
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["ns_per_object"] = benchmark::Counter(
      frames * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

void BM_TickComponents(benchmark::State& state) {
  RunFrames<Ticker>(state);
}
void BM_ResumeRoutines(benchmark::State& state) {
  RunFrames<Waiter>(state);
}

}  // namespace

BENCHMARK(BM_TickComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);
