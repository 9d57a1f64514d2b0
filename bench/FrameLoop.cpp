// One frame of the world with many ticking components, and with many waiting routines, each
// beside its floor: virtual calls through a vector of pointers to heap objects of the
// components' size, allocated interleaved as the world allocates its objects; bare resumes of as
// many suspended coroutine frames.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "WorldFrames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"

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
bench::Frame MakeWorldFrame() {
  auto world = std::make_shared<engine::World>();
  for (int i = 0; i < kObjects; ++i) world->CreateObject("o")->AddComponent<T>();
  return bench::WorldFrame(world, *world);
}

// The floor's ticking object: a virtual Update() on an object of the component's size.
class PlainTicker {
 public:
  virtual ~PlainTicker() = default;
  virtual void Update() = 0;
};

class SizedTicker final : public PlainTicker {
 public:
  void Update() override { value += 1.0f; }
  float value = 0.0f;
  std::byte rest[sizeof(Ticker) - sizeof(PlainTicker) - sizeof(float)] = {};
};
static_assert(sizeof(SizedTicker) == sizeof(Ticker));

struct PlainTickers {
  // Stand-ins for what the world allocates around each component: its object and the object's
  // component list.
  std::vector<std::unique_ptr<std::byte[]>> around;
  std::vector<std::unique_ptr<PlainTicker>> owned;
  std::vector<PlainTicker*> tickers;
};

bench::Frame MakeTickerFloor() {
  auto plain = std::make_shared<PlainTickers>();
  for (int i = 0; i < kObjects; ++i) {
    plain->around.push_back(std::make_unique<std::byte[]>(sizeof(engine::GameObject)));
    plain->owned.push_back(std::make_unique<SizedTicker>());
    plain->around.push_back(std::make_unique<std::byte[]>(sizeof(void*)));
    plain->tickers.push_back(plain->owned.back().get());
  }
  return [plain] {
    for (PlainTicker* ticker : plain->tickers) ticker->Update();
  };
}

// A coroutine that only suspends, resumed by hand.
struct BareRoutine {
  struct promise_type {
    BareRoutine get_return_object() {
      return {engine::coro::coroutine_handle<promise_type>::from_promise(*this)};
    }
    engine::coro::suspend_always initial_suspend() noexcept { return {}; }
    engine::coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  engine::coro::coroutine_handle<promise_type> handle;
};

BareRoutine Suspending() {
  for (;;) co_await engine::coro::suspend_always{};
}

struct BareRoutines {
  std::vector<engine::coro::coroutine_handle<BareRoutine::promise_type>> handles;
  ~BareRoutines() {
    for (auto h : handles) h.destroy();
  }
};

bench::Frame MakeRoutineFloor() {
  auto bare = std::make_shared<BareRoutines>();
  for (int i = 0; i < kObjects; ++i) {
    bare->handles.push_back(Suspending().handle);
    bare->handles.back().resume();  // to its first suspension, as a started routine is
  }
  return [bare] {
    for (auto h : bare->handles) h.resume();
  };
}

void BM_TickComponents(benchmark::State& state) {
  bench::MeasureBesideFloor(state, {"component", kObjects}, MakeWorldFrame<Ticker>,
                            MakeTickerFloor);
}
void BM_ResumeRoutines(benchmark::State& state) {
  bench::MeasureBesideFloor(state, {"routine", kObjects}, MakeWorldFrame<Waiter>, MakeRoutineFloor);
}

}  // namespace

BENCHMARK(BM_TickComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);
