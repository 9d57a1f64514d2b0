// A frame of the player running and steering on a road (input queue, input manager, swerve
// controllers, the runner's move and fall test), beside its floor: the same world's frame with
// the road and the managers but no player.
#include <benchmark/benchmark.h>

#include <vector>

#include "WorldFrames.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GameStateHandler.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/input/InputManager.h"
#include "game/wiring/GameTypes.h"

namespace {

using TolvekCore::Utility::GameState;

void RunRoadFrames(benchmark::State& state, bool withPlayer) {
  TolvekGame::RegisterGameTypes();
  TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
  TolvekCore::Helpers::Singleton::Remove<TolvekCore::Managers::InputManager>();
  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  TolvekCore::Utility::GameStateHandler* handler = nullptr;
  TolvekCore::Managers::InputManager* input = nullptr;
  {
    engine::World::ConstructionScope scope(world);
    handler = world.CreateObject("GameStateHandler")
                  ->AddComponent<TolvekCore::Utility::GameStateHandler>();
    input = world.CreateObject("InputManager")->AddComponent<TolvekCore::Managers::InputManager>();
    engine::GameObject* road = world.CreateObject("Road");
    road->GetTransform().SetPosition({0.0f, -0.1f, 5000.0f});
    auto* box = road->AddComponent<engine::BoxCollider>();
    box->size = {8.0f, 0.2f, 10000.0f};
    box->SetLayer("Road");
  }
  input->Construct();
  engine::GameObject* level = world.CreateObject("Level");
  if (withPlayer) {
    engine::Instantiate(*library.LoadTemplate("templates/player/Player.json"), world,
                        &level->GetTransform());
  }
  handler->ChangeGameState(GameState::InGame);
  // A finger held down and dragged from side to side.
  int frame = 0;
  std::vector<engine::InputEvent> events;
  events.reserve(1);
  world.GetInput().BeginFrame(
      std::vector<engine::InputEvent>{{0, engine::InputEventType::Down, 540.0f, 1500.0f, 0}});
  world.RunFrame(1.0f / 60.0f);
  bench::MeasureWorldFrames(state, world, 1, "ns_per_frame", [&] {
    const float x = 540.0f + 300.0f * static_cast<float>((frame++ % 120) < 60 ? 1 : -1);
    events.clear();
    events.push_back({0, engine::InputEventType::Move, x, 1500.0f, 0});
    world.GetInput().BeginFrame(events);
  });
}

void BM_PlayerRunFrame(benchmark::State& state) {
  RunRoadFrames(state, true);
}
void BM_PlayerRunFrameFloor(benchmark::State& state) {
  RunRoadFrames(state, false);
}

}  // namespace

BENCHMARK(BM_PlayerRunFrame);
BENCHMARK(BM_PlayerRunFrameFloor);
