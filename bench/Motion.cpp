// Frames of many looping movers and animations, each beside its floor (the same arithmetic on
// plain records in a plain loop, writing the same transforms), ease evaluation, and pool pull
// and push.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "WorldFrames.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/motion/AnimationMechanics.h"
#include "game/motion/EaseHelper.h"
#include "game/motion/Mover.h"
#include "game/util/ObjectPool.h"

namespace {

namespace mechanics = TolvekCore::CoreMechanics;
namespace pooling = TolvekCore::Essential::ObjectPooling;

// Builds the mover and animation scenes twice, once as 10,000 components in a world and once as
// 10,000 plain records that write straight to transforms. Both sides read the same path, speed and
// steps, so a change to those constants reaches both. The factories return a closure that runs one
// frame, and the measuring helper is given the factories themselves. The other two benchmarks
// stand alone: one calls the ease helper over changing inputs, the other counts allocations around
// a single pull and return.
constexpr int kMechanics = 10000;

using mechanics::AnimationMechanics::AnimationStepData;

// PlainMover holds exactly three points and wraps at index 2, so a path of another length needs
// changes there and in MakeMoverFloor.
const std::vector<engine::Vector3> kPath = {{2, 0, 0}, {2, 0, 3}, {0, 1, 0}};
constexpr float kMoveSpeed = 4.0f;
const std::vector<AnimationStepData> kSteps = {
    {{0, 1, 0}, 0.4f, 0.0f, mechanics::CoreEaseType::OutBack},
    {{0, 0, 0}, 0.3f, 0.1f, mechanics::CoreEaseType::InQuad}};

void Configure(mechanics::Mover& mover) {
  mover.vectors = kPath;
  mover.moveSpeed = kMoveSpeed;
  // PlainMover::Tick names the same ease by hand; the two must match for the comparison to hold.
  mover.coreEaseType = mechanics::CoreEaseType::InOutSine;
}

void Configure(mechanics::AnimationMechanics::AnimationMover& animation) {
  animation.animationStepDataList = kSteps;
}

struct MechanicScene {
  engine::World world;
};

template <typename T>
bench::Frame MakeMechanicFrame() {
  auto scene = std::make_shared<MechanicScene>();
  for (int i = 0; i < kMechanics; ++i) {
    // The scope covers both AddComponent and Configure, so the component's fields are set before
    // it closes.
    engine::World::ConstructionScope construction(scene->world);
    Configure(*scene->world.CreateObject("m")->AddComponent<T>());
  }
  return bench::WorldFrame(scene, scene->world);
}

// The mover's arithmetic on plain records: the segment's eased fraction between two points of a
// looping path, written to the moved transform.
struct PlainMover {
  engine::Transform* moved;
  engine::Vector3 points[3];
  engine::Vector3 from{};
  int index = 0;
  float timer = 0.0f;
  float duration = 0.0f;

  // Starts a segment from start towards points[next]. The duration comes from the length, so the
  // average speed is the same on long and short segments: from the origin to {2, 0, 0} takes 2 / 4
  // = 0.5 s, and on to {2, 0, 3} takes 3 / 4 = 0.75 s.
  void Prepare(int next, engine::Vector3 start) {
    index = next;
    from = start;
    timer = 0.0f;
    duration = engine::Vector3::Distance(start, points[index]) / kMoveSpeed;
  }
  void Tick(float delta) {
    const engine::Vector3 point = points[index];
    timer += delta;
    // The tick that ends a segment usually has a timer past the duration; the clamp keeps the
    // position from going beyond the point.
    const float e = engine::Mathf::Clamp01(
        mechanics::EaseHelper::Evaluate(timer, duration, mechanics::CoreEaseType::InOutSine));
    moved->SetPosition(from + (point - from) * e);
    if (timer < duration) return;
    // The next segment starts from the point itself with a timer of zero, so time left over from
    // this one is not carried on.
    Prepare(index == 2 ? 0 : index + 1, point);
  }
};

// The keyframe animation's arithmetic: steps with a delay, an ease and a local target.
struct PlainAnimation {
  engine::Transform* animated;

  engine::Vector3 from{};
  int index = 0;
  float delay = 0.0f;
  float timer = 0.0f;

  // A tick spent on the delay moves nothing, even the one in which the delay runs out. Otherwise
  // the position is written from the timer before delta is added, so a step's first tick evaluates
  // the ease at time 0.
  void Tick(float delta) {
    if (delay > 0.0f) {
      delay -= delta;
      return;
    }
    const AnimationStepData& step = kSteps[static_cast<size_t>(index)];
    // An ease that overshoots, as OutBack does by design, is cut off at the target by the clamp.
    const float e = engine::Mathf::Clamp01(
        mechanics::EaseHelper::Evaluate(timer, step.duration, step.coreEase));
    animated->SetLocalPosition(from + (step.localTarget - from) * e);
    timer += delta;
    if (timer < step.duration) return;
    timer = 0.0f;
    // Starting from the exact target hides any gap left by the last write. The second step ends at
    // zero, where from began, so the loop closes without a jump.
    from = step.localTarget;
    index = index + 1 < static_cast<int>(kSteps.size()) ? index + 1 : 0;
    delay = kSteps[static_cast<size_t>(index)].delay;
  }
};

struct PlainMechanicScene {
  engine::World world;  // holds the transforms written
  std::vector<PlainMover> movers;
  std::vector<PlainAnimation> animations;
};

bench::Frame MakeMoverFloor() {
  auto scene = std::make_shared<PlainMechanicScene>();
  for (int i = 0; i < kMechanics; ++i) {
    PlainMover mover{&scene->world.CreateObject("m")->GetTransform(),
                     {kPath[0], kPath[1], kPath[2]}};
    // The first segment leads in from the origin to point 0; later laps reach point 0 from point
    // 2.
    mover.Prepare(0, {});
    scene->movers.push_back(mover);
  }
  // Holding the scene in the closure keeps the world alive, and with it the transforms the records
  // point to.
  return [scene] {
    for (PlainMover& mover : scene->movers) mover.Tick(bench::kFrameSeconds);
  };
}

bench::Frame MakeAnimationFloor() {
  auto scene = std::make_shared<PlainMechanicScene>();
  for (int i = 0; i < kMechanics; ++i) {
    scene->animations.push_back({&scene->world.CreateObject("m")->GetTransform()});
  }
  return [scene] {
    for (PlainAnimation& animation : scene->animations) animation.Tick(bench::kFrameSeconds);
  };
}

void BM_MoverFrame(benchmark::State& state) {
  bench::MeasureBesideFloor(state, {"mechanic", kMechanics}, MakeMechanicFrame<mechanics::Mover>,
                            MakeMoverFloor);
}
void BM_AnimationFrame(benchmark::State& state) {
  bench::MeasureBesideFloor(state, {"mechanic", kMechanics},
                            MakeMechanicFrame<mechanics::AnimationMechanics::AnimationMover>,
                            MakeAnimationFloor);
}

void BM_EaseEvaluate(benchmark::State& state) {
  float time = 0.0f;
  int type = 0;
  for (auto _ : state) {
    float v =
        mechanics::EaseHelper::Evaluate(time, 1.0f, static_cast<mechanics::CoreEaseType>(type));
    // Without this the unused result would let the compiler drop the call being timed.
    benchmark::DoNotOptimize(v);
    time = time < 1.0f ? time + 0.01f : 0.0f;
    type = (type + 1) % engine::EaseTypeCount;
  }
}

// Initialize has to run before ReturnToPool, which calls the stored action with this object.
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
    // Opened inside the loop, so building the pool is not counted. The object goes back before the
    // next pull, so this loop never has more than one out.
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
