#pragma once
// Runs a benchmark's figure beside its floor in the same process run and records both and their
// ratio. The floor does the same work on the same counts as plainly as it can be done (a plain
// loop, bare coroutine resumes, or a peer library); on a shared machine only the ratio is a
// result.
//
//   bench::MeasureBesideFloor(state, {"tween", 1500}, MakeTweenFrame, MakeTweenFloorFrame);
//
// A maker builds its scene and returns the function that runs one frame (or step) of it; the
// scene lives as long as that function. The figure is built, warmed up and run as the
// benchmark's iterations, then destroyed; the floor is built after it (the game's singletons
// allow one scene at a time), warmed up the same way and run for as many frames. Recorded:
// ns_per_<item> and floor_ns_per_<item>, ratio (figure over floor), allocs_per_frame and
// floor_allocs_per_frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

using Frame = std::function<void()>;
using FrameMaker = std::function<Frame()>;

struct Items {
  std::string name;  // what one item is: "component", "routine", "tween"
  int count = 1;     // items a frame handles
};

inline constexpr int kWarmUpFrames = 3;

void MeasureBesideFloor(benchmark::State& state, const Items& items, const FrameMaker& figure,
                        const FrameMaker& floor, int warmUpFrames = kWarmUpFrames);

}  // namespace bench
