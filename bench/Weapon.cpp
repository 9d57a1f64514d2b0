// The weapon's hottest moment: six guns firing on their rhythm while 300 bullets fly among 100
// door, stack and tower triggers, beside its floor: the same world and triggers with the 300
// bullets' game logic replaced by a plain loop that moves 300 trigger spheres (the physics of the
// bullets stays, only their flight, decay, bounces and hits go).
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "WorldFrames.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/input/PlayerManager.h"
#include "game/util/ObjectPool.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/BulletDetector.h"
#include "game/weapon/UpgradeType.h"
#include "game/wiring/GameTypes.h"

namespace {

using TolvekCore::Utility::GameState;
using TolvekGame::InGame::Bullet;
using TolvekGame::InGame::BulletDetector;

constexpr int kBullets = 300;
constexpr int kTriggers = 100;
constexpr float kFieldStart = 10.0f;
constexpr float kFieldLength = 100.0f;

// A level with the road, the player holding six guns that fire on their rhythm, and 100 trigger
// boxes across the road ahead of it: doors that stop bullets, stacks and towers that count them
// as they pass.
struct HotLevel {
  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  engine::GameObject* level = nullptr;
  TolvekGame::Player::PlayerManager* player = nullptr;
  int hits = 0;

  HotLevel() {
    TolvekGame::RegisterGameTypes();
    TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
    ReactiveSystem::ReactiveMessageHelper::ClearSubs();
    TolvekCore::Utility::GameStateHandler* handler = nullptr;
    {
      engine::World::ConstructionScope scope(world);
      handler = world.CreateObject("GameStateHandler")
                    ->AddComponent<TolvekCore::Utility::GameStateHandler>();
      world.CreateObject("GameManager")->AddComponent<TolvekCore::Managers::GameManager>();
      level = world.CreateObject("Level");
      level->AddComponent<TolvekGame::InGame::Level>();
      engine::GameObject* road = world.CreateObject("Road", &level->GetTransform());
      road->GetTransform().SetPosition({0.0f, -0.1f, 5000.0f});
      auto* box = road->AddComponent<engine::BoxCollider>();
      box->size = {8.0f, 0.2f, 10000.0f};
      box->SetLayer("Road");
      for (int i = 0; i < kTriggers; ++i) {
        engine::GameObject* trigger = world.CreateObject("Trigger", &level->GetTransform());
        trigger->GetTransform().SetPosition(
            {0.0f, 1.2f, kFieldStart + kFieldLength * static_cast<float>(i) / kTriggers});
        auto* volume = trigger->AddComponent<engine::BoxCollider>();
        volume->isTrigger = true;
        volume->size = {8.0f, 2.4f, 0.6f};
        auto* detector = trigger->AddComponent<BulletDetector>();
        detector->ignoreDestroy = i % 4 != 0;  // a door in four; stacks and towers let through
        detector->TriggerEnter.Add([this](Bullet&) { ++hits; });
      }
    }
    engine::Instantiate(*library.LoadTemplate("templates/player/Player.json"), world,
                        &level->GetTransform());
    player = TolvekGame::Player::PlayerManager::Instance();
    handler->ChangeGameState(GameState::Init);
    world.RunFrame(1.0f / 60.0f);
    handler->ChangeGameState(GameState::InGame);
    ReactiveSystem::ReactiveMessageHelper::Publish(TolvekGame::InGame::Level::FirstTouchREvent{});
    player->UpgradeInGameValues(TolvekGame::InGame::Interactable::DoorSystem::UpgradeType::GunCount,
                                5.0f);
    // The runner stands, so the trigger field stays where the bullets are.
    player->unitManager->StopAllMovement();
    world.RunFrame(1.0f / 60.0f);
  }
};

// Starts a bullet at a spread of lanes and depths within the trigger field.
engine::Vector3 Lane(int i, float depth) {
  return {-3.0f + 6.0f * static_cast<float>(i % 13) / 12.0f, 1.2f, depth};
}

// Counted across the measured frames (and their warm-up), for the figure's report.
struct HotCounts {
  int hits = 0;
  int launches = 0;
};

struct HotFrame {
  HotLevel hot;
  using Pool = TolvekCore::Essential::ObjectPooling::ObjectPool<Bullet>;
  std::unique_ptr<Pool> pool;
  std::vector<Bullet*> flying = std::vector<Bullet*>(kBullets, nullptr);
  HotCounts* counts = nullptr;
  int launched = 0;

  void Launch(int i) {
    Bullet* bullet = pool->Pull(Lane(i, kFieldStart - 2.0f));
    // A long range, so the bullets fly through the whole field; damage 20 keeps them alive.
    bullet->Construct(20.0f, 200.0f, 22.5f, true, Lane(i, 0.0f).x, 2, 30.0f, true, ++launched);
    if (counts) ++counts->launches;
    flying[static_cast<size_t>(i)] = bullet;
  }
  // Keep 300 in flight: a bullet stopped by a door, or through the field, starts again.
  void KeepFlying() {
    for (int i = 0; i < kBullets; ++i) {
      Bullet* bullet = flying[static_cast<size_t>(i)];
      if (!bullet->IsFlying() || bullet->GetTransform().Position().z > kFieldStart + kFieldLength) {
        if (bullet->IsFlying()) bullet->ReturnToPool();
        Launch(i);
      }
    }
  }
};

bench::Frame MakeHotFrame(HotCounts& counts) {
  auto scene = std::make_shared<HotFrame>();
  HotLevel& hot = scene->hot;
  scene->pool = std::make_unique<HotFrame::Pool>(
      engine::TemplateRef<Bullet>(hot.library.LoadTemplate("weapon/Bullet.json")), kBullets,
      hot.level);
  for (int i = 0; i < kBullets; ++i) scene->Launch(i);
  // Past the 8 s a dead roll's trail lingers, every trail the moment needs exists and is reused.
  for (int frame = 0; frame < 10 * 60; ++frame) {
    scene->KeepFlying();
    hot.world.RunFrame(bench::kFrameSeconds);
  }
  hot.hits = 0;
  scene->counts = &counts;
  return bench::WorldFrame(scene, hot.world, [&counts](HotFrame& s) {
    s.KeepFlying();
    counts.hits += std::exchange(s.hot.hits, 0);
  });
}

// The floor: the same world and triggers, with the bullets' game logic replaced by a plain loop
// that moves 300 trigger spheres.
struct HotFloor {
  HotLevel hot;
  std::vector<engine::Transform*> points;
};

bench::Frame MakeHotFloor() {
  auto scene = std::make_shared<HotFloor>();
  HotLevel& hot = scene->hot;
  {
    engine::World::ConstructionScope construction(hot.world);
    for (int i = 0; i < kBullets; ++i) {
      engine::GameObject* point = hot.world.CreateObject("Point", &hot.level->GetTransform());
      point->GetTransform().SetPosition(Lane(i, kFieldStart - 2.0f + static_cast<float>(i % 50)));
      auto* body = point->AddComponent<engine::RigidBody>();
      body->isKinematic = true;
      body->useGravity = false;
      auto* sphere = point->AddComponent<engine::SphereCollider>();
      sphere->isTrigger = true;
      sphere->radius = 0.25f;
      scene->points.push_back(&point->GetTransform());
    }
  }
  return bench::WorldFrame(scene, hot.world, [](HotFloor& s) {
    const float step = 32.5f / 60.0f;
    for (engine::Transform* point : s.points) {
      engine::Vector3 p = point->Position();
      p.z += step;
      if (p.z > kFieldStart + kFieldLength) p.z = kFieldStart - 2.0f;
      point->SetPosition(p);
    }
  });
}

void BM_WeaponHotFrame(benchmark::State& state) {
  HotCounts counts;
  bench::MeasureBesideFloor(
      state, {"frame", 1}, [&] { return MakeHotFrame(counts); }, MakeHotFloor);
  const double frames = static_cast<double>(state.iterations() + bench::kWarmUpFrames);
  state.counters["hits_per_frame"] = counts.hits / frames;
  state.counters["launches_per_frame"] = counts.launches / frames;
}

}  // namespace

BENCHMARK(BM_WeaponHotFrame);
