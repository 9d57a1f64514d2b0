// One frame of the world with many ticking components, and with many waiting routines.
#include <benchmark/benchmark.h>

#include "WorldFrames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

constexpr int kObjects = 10000;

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
  bench::MeasureWorldFrames(state, world, kObjects);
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
