// One frame of the tween engine at its boot capacity: 1000 tweens and 500 sequences running.
#include <benchmark/benchmark.h>

#include <vector>

#include "WorldFrames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr int kTweens = 1000;
constexpr int kSequences = 500;

void BM_TweenFrame(benchmark::State& state) {
  engine::World world;
  engine::TweenSystem& tweens = engine::TweenSystem::GetOrAdd(world);
  // Each sequence holds two tweens and a callback, drawn from the tween pool as well.
  tweens.SetCapacity(kTweens + 3 * kSequences, kSequences);

  std::vector<float> values(kTweens, 0.0f);
  int callbacks = 0;
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform& t = world.CreateObject("t")->GetTransform();
    const float duration = 0.5f + 0.001f * static_cast<float>(i);
    if (i % 2 == 0) {
      float* value = &values[static_cast<size_t>(i)];
      tweens.To(0.0f, 1.0f, duration, [value](float v) { *value = v; })
          .SetEase(engine::EaseType::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo);
    } else {
      tweens.LocalMove(t, {1, 2, 3}, duration).SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  for (int i = 0; i < kSequences; ++i) {
    engine::Transform& t = world.CreateObject("s")->GetTransform();
    engine::Sequence s = tweens.CreateSequence();
    s.Append(tweens.LocalJump(t, {0, 0, 1}, 1.0f, 1, 0.3f).SetEase(engine::EaseType::InBack));
    s.Join(tweens.Scale(t, 0.75f, 0.2f));
    s.AppendCallback([&callbacks] { ++callbacks; });
    s.SetLoops(-1);
  }
  bench::MeasureWorldFrames(state, world, kTweens + kSequences, "ns_per_tween");
  benchmark::DoNotOptimize(values.data());
  benchmark::DoNotOptimize(callbacks);
}

}  // namespace

BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);
