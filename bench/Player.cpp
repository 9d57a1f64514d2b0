// A frame of the player running and steering on a road (input queue, input manager, swerve
// controllers, the runner's move and fall test), beside its floor: the same world's frame with
// the road and the managers but no player.
#include <benchmark/benchmark.h>

#include <memory>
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

// Builds a road world with its managers, with or without the player, and returns a closure that
// feeds one drag event and runs one frame. The two variants share one function, so the player
// template is the only difference between them. Setup order matters: old registrations are
// cleared, managers and road are created, the player is added, the game state is switched, and one
// frame takes the finger press before the closure is handed out.
struct RoadScene {
  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  std::vector<engine::InputEvent> events;
  int frame = 0;
};

bench::Frame MakeRoadFrame(bool withPlayer) {
  TolvekGame::RegisterGameTypes();
  // These helpers are static and outlive a scene, so entries from one built earlier are cleared
  // before new managers are added.
  TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
  TolvekCore::Helpers::Singleton::Remove<TolvekCore::Managers::InputManager>();
  auto scene = std::make_shared<RoadScene>();
  engine::World& world = scene->world;
  TolvekCore::Utility::GameStateHandler* handler = nullptr;
  TolvekCore::Managers::InputManager* input = nullptr;
  {
    engine::World::ConstructionScope construction(world);
    handler = world.CreateObject("GameStateHandler")
                  ->AddComponent<TolvekCore::Utility::GameStateHandler>();
    input = world.CreateObject("InputManager")->AddComponent<TolvekCore::Managers::InputManager>();
    engine::GameObject* road = world.CreateObject("Road");
    // With a height of 0.2 centred at -0.1 the road's top lies at y = 0; with a length of 10,000
    // centred at 5000 it runs from z = 0 to 10,000.
    road->GetTransform().SetPosition({0.0f, -0.1f, 5000.0f});
    auto* box = road->AddComponent<engine::BoxCollider>();
    box->size = {8.0f, 0.2f, 10000.0f};
    box->SetLayer("Road");
  }
  input->Construct();
  engine::GameObject* level = world.CreateObject("Level");
  if (withPlayer) {
    engine::Instantiate(*scene->library.LoadTemplate("templates/player/Player.json"), world,
                        &level->GetTransform());
  }
  handler->ChangeGameState(GameState::InGame);
  // A finger held down and dragged from side to side.
  scene->events.reserve(1);
  // The press is used up by the frame run here, so the closure only has to send moves.
  world.GetInput().BeginFrame(
      std::vector<engine::InputEvent>{{0, engine::InputEventType::Down, 540.0f, 1500.0f, 0}});
  world.RunFrame(bench::kFrameSeconds);
  return bench::WorldFrame(scene, world, [](RoadScene& s) {
    // The finger holds x = 840 for 60 frames, then 240 for 60, and repeats: frames 0 to 59 give
    // 840, 60 to 119 give 240, and 120 gives 840 again.
    const float x = 540.0f + 300.0f * static_cast<float>((s.frame++ % 120) < 60 ? 1 : -1);
    // Clearing keeps the capacity reserved in setup, so adding the one event does not allocate.
    s.events.clear();
    s.events.push_back({0, engine::InputEventType::Move, x, 1500.0f, 0});
    s.world.GetInput().BeginFrame(s.events);
  });
}

void BM_PlayerRunFrame(benchmark::State& state) {
  bench::MeasureBesideFloor(
      state, {"frame", 1}, [] { return MakeRoadFrame(true); }, [] { return MakeRoadFrame(false); });
}

}  // namespace

BENCHMARK(BM_PlayerRunFrame);
