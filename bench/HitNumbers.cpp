// A frame of a busy fight's feedback: four bullet hits a frame, each a hit word from the game's
// template (every twenty-first a critical number, its sound and a camera shake) and a rising-pitch
// hit sound (the haptic manager present, as in the game), beside its floor: the same world's
// frame without the hits.
#include <benchmark/benchmark.h>

#include <memory>

#include "WorldFrames.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Singleton.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraRigShaker.h"
#include "game/presentation/HapticManager.h"
#include "game/presentation/HitNumberStatic.h"
#include "game/presentation/PlayFx.h"
#include "game/util/CoinSpawner.h"
#include "game/wiring/GameTypes.h"

namespace {

using Game::Systems::HitNumberSystem::HitNumberStatic;

struct HitScene {
  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  int hit = 0;
};

void Hit(HitScene& scene) {
  for (int i = 0; i < 4; ++i) {
    HitNumberStatic::SpawnHitText({static_cast<float>(scene.hit++ % 8), 1.0f, 10.0f});
    TolvekCore::Audio::PlayFx::BasicHit();
  }
}

bench::Frame MakeHitFrame(bool withHits) {
  TolvekGame::RegisterGameTypes();
  TolvekCore::Helpers::Singleton::Remove<TolvekCore::Managers::AudioManager>();
  TolvekCore::Helpers::Singleton::Remove<TolvekCore::Managers::HapticManager>();
  auto scene = std::make_shared<HitScene>();
  engine::AssetLibrary& library = scene->library;
  engine::World& world = scene->world;
  auto* audio =
      world.CreateObject("AudioManager")->AddComponent<TolvekCore::Managers::AudioManager>();
  audio->basicHitSfx = library.Load<TolvekCore::Audio::SfxData>("sfx/BasicHit.json");
  audio->criticalHitSfx = library.Load<TolvekCore::Audio::SfxData>("sfx/CriticalHit.json");
  audio->Construct();
  world.CreateObject("HapticManager")
      ->AddComponent<TolvekCore::Managers::HapticManager>()
      ->Construct();
  engine::GameObject* canvas = world.CreateObject("CoinSpawner");
  canvas->SetActive(false);
  auto* spawner = canvas->AddComponent<TolvekCore::Essential::CoinSpawner>();
  spawner->hitNumber =
      TolvekCore::Blueprint(library.LoadTemplate("templates/numbers/HitNumber.json"));
  spawner->criticalHitNumber =
      TolvekCore::Blueprint(library.LoadTemplate("templates/numbers/CriticalHitNumber.json"));
  canvas->SetActive(true);
  engine::GameObject* camera = world.CreateObject("GameCamera");
  camera->SetActive(false);
  camera->AddComponent<Game::Systems::HitNumberSystem::CameraRigShaker>()->virtualCamera =
      camera->AddComponent<engine::VirtualCamera>();
  camera->SetActive(true);
  // Warm the pools past the number of words alive at once (four a frame for their lifetime).
  for (int frame = 0; frame < 120; ++frame) {
    if (withHits) Hit(*scene);
    world.RunFrame(bench::kFrameSeconds);
  }
  return bench::WorldFrame(scene, world, [withHits](HitScene& s) {
    if (withHits) Hit(s);
  });
}

void BM_HitFeedbackFrame(benchmark::State& state) {
  bench::MeasureBesideFloor(
      state, {"frame", 1}, [] { return MakeHitFrame(true); }, [] { return MakeHitFrame(false); });
}

}  // namespace

BENCHMARK(BM_HitFeedbackFrame);
