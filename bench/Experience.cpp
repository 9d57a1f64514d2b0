// A frame of the experience bar while pieces pour in: the shipped bar (step table, slider, labels,
// icon) gaining experience every frame, so it announces the total and crosses steps and repeated
// rounds, beside its floor: the same bar with nothing gained.
#include <benchmark/benchmark.h>

#include <memory>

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

struct BarScene {
  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  ExpBar* bar = nullptr;
};

bench::Frame MakeBarFrame(float gainPerFrame) {
  TolvekGame::RegisterGameTypes();
  auto scene = std::make_shared<BarScene>();
  engine::GameObject* canvas = scene->world.CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  engine::Instantiate(*scene->library.LoadTemplate("ui/ExpBar.json"), scene->world,
                      &canvas->GetTransform());
  scene->bar = ExpBar::Instance();
  return bench::WorldFrame(scene, scene->world, [gainPerFrame](BarScene& s) {
    if (gainPerFrame > 0) s.bar->IncreaseExp(gainPerFrame);
  });
}

// 2 a frame crosses a step every half second or so and a round every 5 s; the floor is the same
// bar gaining nothing.
void BM_ExpBarGainingFrame(benchmark::State& state) {
  bench::MeasureBesideFloor(
      state, {"frame", 1}, [] { return MakeBarFrame(2.0f); }, [] { return MakeBarFrame(0.0f); });
}

}  // namespace

BENCHMARK(BM_ExpBarGainingFrame);
