// One frame of the tween engine at its boot capacity, 1000 tweens and 500 sequences running,
// beside its floor: the same eases advanced in a plain loop over plain records, written through
// the same kind of setter (an inline callback for values, the transform's setters for moves,
// jumps and scales), and the sequences' callbacks called at each loop's end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "WorldFrames.h"
#include "engine/math/Easing.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/InlineCallback.h"
#include "engine/tween/TweenSystem.h"

namespace {

using engine::EaseType;
using engine::Vector3;

constexpr int kTweens = 1000;
constexpr int kSequences = 500;
constexpr float kJumpDuration = 0.3f;
constexpr float kScaleDuration = 0.2f;
constexpr float kJumpHeight = 1.0f;

float Duration(int tween) {
  return 0.5f + 0.001f * static_cast<float>(tween);
}

struct TweenScene {
  engine::World world;
  std::vector<float> values = std::vector<float>(kTweens, 0.0f);
  int callbacks = 0;
};

bench::Frame MakeTweenFrame() {
  auto scene = std::make_shared<TweenScene>();
  engine::World& world = scene->world;
  engine::TweenSystem& tweens = engine::TweenSystem::GetOrAdd(world);
  // Each sequence holds two tweens and a callback, drawn from the tween pool as well.
  tweens.SetCapacity(kTweens + 3 * kSequences, kSequences);
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform& t = world.CreateObject("t")->GetTransform();
    if (i % 2 == 0) {
      float* value = &scene->values[static_cast<size_t>(i)];
      tweens.To(0.0f, 1.0f, Duration(i), [value](float v) { *value = v; })
          .SetEase(EaseType::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo);
    } else {
      tweens.LocalMove(t, {1, 2, 3}, Duration(i)).SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  for (int i = 0; i < kSequences; ++i) {
    engine::Transform& t = world.CreateObject("s")->GetTransform();
    engine::Sequence s = tweens.CreateSequence();
    s.Append(
        tweens.LocalJump(t, {0, 0, 1}, kJumpHeight, 1, kJumpDuration).SetEase(EaseType::InBack));
    s.Join(tweens.Scale(t, 0.75f, kScaleDuration));
    s.AppendCallback([callbacks = &scene->callbacks] { ++*callbacks; });
    s.SetLoops(-1);
  }
  return bench::WorldFrame(scene, world);
}

// A looping ease as a plain record: where it is in its loop, and what it writes.
struct PlainEase {
  EaseType ease;
  float duration;
  float elapsed = 0.0f;
  bool yoyo;

  // The eased fraction now, and whether the loop wrapped this frame.
  float Advance(float delta, bool& wrapped) {
    elapsed += delta;
    wrapped = elapsed >= duration;
    const float loops = std::floor(elapsed / duration);
    const float local = elapsed - loops * duration;
    const bool backwards = yoyo && static_cast<int>(loops) % 2 == 1;
    return engine::Easing::Evaluate(ease, backwards ? duration - local : local, duration);
  }
};

struct PlainValue {
  PlainEase ease;
  engine::InlineCallback<void(float)> setter;
};

struct PlainMove {
  PlainEase ease;
  engine::Transform* transform;
  Vector3 from, change;
};

struct PlainSequence {
  float elapsed = 0.0f;
  engine::Transform* transform;
  engine::InlineCallback<void()> callback;
};

struct PlainTweenScene {
  engine::World world;  // holds the transforms written, as the tweens' targets
  std::vector<float> values = std::vector<float>(kTweens, 0.0f);
  int callbacks = 0;
  std::vector<PlainValue> valueTweens;
  std::vector<PlainMove> moves;
  std::vector<PlainSequence> sequences;

  void Frame(float delta) {
    bool wrapped = false;
    for (PlainValue& t : valueTweens) t.setter(t.ease.Advance(delta, wrapped));
    for (PlainMove& m : moves) {
      m.transform->SetLocalPosition(m.from + m.change * m.ease.Advance(delta, wrapped));
    }
    for (PlainSequence& s : sequences) {
      s.elapsed += delta;
      if (s.elapsed >= kJumpDuration) {
        s.elapsed -= kJumpDuration;
        s.callback();
      }
      const float jump = engine::Easing::Evaluate(EaseType::InBack, s.elapsed, kJumpDuration);
      const float u = s.elapsed / kJumpDuration;
      s.transform->SetLocalPosition({0, kJumpHeight * 4.0f * u * (1.0f - u), jump});
      const float scale =
          s.elapsed < kScaleDuration
              ? engine::Easing::Evaluate(EaseType::OutQuad, s.elapsed, kScaleDuration)
              : 1.0f;
      const float side = 1.0f - 0.25f * scale;
      s.transform->SetLocalScale({side, side, side});
    }
  }
};

bench::Frame MakeTweenFloor() {
  auto scene = std::make_shared<PlainTweenScene>();
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform& t = scene->world.CreateObject("t")->GetTransform();
    if (i % 2 == 0) {
      float* value = &scene->values[static_cast<size_t>(i)];
      scene->valueTweens.push_back(
          {{EaseType::InOutSine, Duration(i), 0.0f, true}, [value](float v) { *value = v; }});
    } else {
      scene->moves.push_back({{EaseType::OutQuad, Duration(i), 0.0f, true}, &t, {}, {1, 2, 3}});
    }
  }
  for (int i = 0; i < kSequences; ++i) {
    engine::Transform& t = scene->world.CreateObject("s")->GetTransform();
    scene->sequences.push_back({0.0f, &t, [callbacks = &scene->callbacks] { ++*callbacks; }});
  }
  return [scene] {
    scene->Frame(bench::kFrameSeconds);
    benchmark::DoNotOptimize(scene->values.data());
  };
}

void BM_TweenFrame(benchmark::State& state) {
  bench::MeasureBesideFloor(state, {"tween", kTweens + kSequences}, MakeTweenFrame, MakeTweenFloor);
}

}  // namespace

BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);
