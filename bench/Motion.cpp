// Frames of many looping movers and animations, ease evaluation, and pool pull and push.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "WorldFrames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/motion/AnimationMechanics.h"
#include "game/motion/EaseHelper.h"
#include "game/motion/Mover.h"
#include "game/util/ObjectPool.h"

namespace {

namespace mechanics = TolvekCore::CoreMechanics;
namespace pooling = TolvekCore::Essential::ObjectPooling;

constexpr int kMechanics = 10000;

void Configure(mechanics::Mover& mover) {
  mover.vectors = {{2, 0, 0}, {2, 0, 3}, {0, 1, 0}};
  mover.moveSpeed = 4.0f;
  mover.coreEaseType = mechanics::CoreEaseType::InOutSine;
}

void Configure(mechanics::AnimationMechanics::AnimationMover& animation) {
  animation.animationStepDataList = {{{0, 1, 0}, 0.4f, 0.0f, mechanics::CoreEaseType::OutBack},
                                     {{0, 0, 0}, 0.3f, 0.1f, mechanics::CoreEaseType::InQuad}};
}

template <typename T>
void RunMechanicFrames(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kMechanics; ++i) {
    engine::World::ConstructionScope scope(world);
    Configure(*world.CreateObject("m")->AddComponent<T>());
  }
  bench::MeasureWorldFrames(state, world, kMechanics, "ns_per_mechanic");
}

void BM_MoverFrame(benchmark::State& state) {
  RunMechanicFrames<mechanics::Mover>(state);
}
void BM_AnimationFrame(benchmark::State& state) {
  RunMechanicFrames<mechanics::AnimationMechanics::AnimationMover>(state);
}

void BM_EaseEvaluate(benchmark::State& state) {
  float time = 0.0f;
  int type = 0;
  for (auto _ : state) {
    float v =
        mechanics::EaseHelper::Evaluate(time, 1.0f, static_cast<mechanics::CoreEaseType>(type));
    benchmark::DoNotOptimize(v);
    time = time < 1.0f ? time + 0.01f : 0.0f;
    type = (type + 1) % engine::EaseTypeCount;
  }
}

class Pooled final : public engine::Component, public pooling::IPoolable<Pooled> {
 public:
  void Initialize(ReturnAction returnAction) override { _return = std::move(returnAction); }
  void ReturnToPool() override { _return(this); }

 private:
  ReturnAction _return;
};

void BM_PoolPullPush(benchmark::State& state) {
  engine::World world;
  pooling::ObjectPool<Pooled> pool(
      [&](engine::Transform* parent) {
        return world.CreateObject("p", parent)->AddComponent<Pooled>();
      },
      64);
  uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    Pooled* p = pool.Pull();
    p->ReturnToPool();
    allocations += scope.Count();
  }
  state.counters["allocs_per_cycle"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_MoverFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EaseEvaluate);
BENCHMARK(BM_PoolPullPush);
