// A frame of the experience bar while pieces pour in: the shipped bar (step table, slider, labels,
// icon) gaining experience every frame, so it announces the total and crosses steps and repeated
// rounds, beside its floor: the same bar with nothing gained.
#include <benchmark/benchmark.h>

#include "WorldFrames.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/progression/ExpBar.h"
#include "game/wiring/GameTypes.h"

namespace {

using TolvekGame::InGame::ExperienceSystem::ExpBar;

void RunBarFrames(benchmark::State& state, float gainPerFrame) {
  TolvekGame::RegisterGameTypes();
  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  engine::Instantiate(*library.LoadTemplate("ui/ExpBar.json"), world, &canvas->GetTransform());
  ExpBar* bar = ExpBar::Instance();
  auto gain = [&] {
    if (gainPerFrame > 0) bar->IncreaseExp(gainPerFrame);
  };
  bench::MeasureWorldFrames(state, world, 1, "ns_per_frame", gain);
}

// 2 a frame crosses a step every half second or so and a round every 5 s.
void BM_ExpBarGainingFrame(benchmark::State& state) {
  RunBarFrames(state, 2.0f);
}
void BM_ExpBarGainingFrameFloor(benchmark::State& state) {
  RunBarFrames(state, 0.0f);
}

}  // namespace

BENCHMARK(BM_ExpBarGainingFrame);
BENCHMARK(BM_ExpBarGainingFrameFloor);
