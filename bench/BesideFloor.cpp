/*
 * Times two frame functions in turn with one clock and one allocation counter, then scales both
 * totals into counters on the benchmark state. The figure runs first because its iteration count
 * sets how many frames the floor repeats.
 */
#include "BesideFloor.h"

#include <chrono>
#include <cstdint>

#include "AllocationCounter.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

struct Timed {
  double seconds = 0.0;
  uint64_t allocations = 0;
};

template <typename Loop>
Timed Time(Loop&& loop) {
  AllocationScope allocations;
  const Clock::time_point start = Clock::now();
  loop();
  const Clock::time_point end = Clock::now();
  return {std::chrono::duration<double>(end - start).count(), allocations.Count()};
}

}  // namespace

void MeasureBesideFloor(benchmark::State& state, const Items& items, const FrameMaker& figure,
                        const FrameMaker& floor, int warmUpFrames) {
  Timed measured;
  {
    Frame frame = figure();
    for (int i = 0; i < warmUpFrames; ++i) frame();
    measured = Time([&] {
      // A benchmark state can be iterated only once per run, so the floor below uses a plain
      // counted loop.
      for (auto _ : state) frame();
    });
  }
  const benchmark::IterationCount frames = state.iterations();
  Timed floorMeasured;
  {
    Frame frame = floor();
    for (int i = 0; i < warmUpFrames; ++i) frame();
    floorMeasured = Time([&] {
      for (benchmark::IterationCount i = 0; i < frames; ++i) frame();
    });
  }
  const double perFrame = 1.0 / static_cast<double>(frames);
  // Turns total seconds into nanoseconds per item, so the item count must not be zero: 0.5 s over
  // 1000 frames of 10000 items gives a factor of 100, hence 50 ns.
  const double perItem = 1e9 * perFrame / static_cast<double>(items.count);
  state.counters["ns_per_" + items.name] = measured.seconds * perItem;
  state.counters["floor_ns_per_" + items.name] = floorMeasured.seconds * perItem;
  // Equal frame counts let the totals be divided directly; a floor time of zero reports 0.
  state.counters["ratio"] =
      floorMeasured.seconds > 0.0 ? measured.seconds / floorMeasured.seconds : 0.0;
  state.counters["allocs_per_frame"] = static_cast<double>(measured.allocations) * perFrame;
  state.counters["floor_allocs_per_frame"] =
      static_cast<double>(floorMeasured.allocations) * perFrame;
}

}  // namespace bench
