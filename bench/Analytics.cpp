// A frame of a world carrying the studio services while no event is queued: the HTTP poll and
// the analytics routine's wake-ups must cost next to nothing and allocate nothing, beside an empty
// world's frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "WorldFrames.h"
#include "engine/net/HttpSystem.h"
#include "engine/publisher/PublisherKit.h"
#include "engine/scene/GameObject.h"
#include "game/analytics/StudioPoster.h"
#include "game/analytics/TolvekAnalyticsManager.h"
#include "game/analytics/TolvekInGameEventManager.h"

namespace {

struct ServicesScene {
  engine::publisher::MemoryKitStorage storage;
  engine::World world;
  ~ServicesScene() {
    TolvekCore::Analytics::TolvekInGameEventManager::ResetForNewSession();
    engine::publisher::PublisherKit::Shared().Reset();
  }
};

bench::Frame MakeServicesFrame() {
  using namespace TolvekCore::Analytics;
  auto scene = std::make_shared<ServicesScene>();
  engine::publisher::PublisherKit::Shared().Start(scene->storage);
  auto& http = scene->world.AddSystem(
      std::make_unique<engine::net::HttpSystem>(engine::net::CreateHttpClient()));
  auto poster = std::make_shared<StudioPoster>(&http.Client(), scene->storage, "", "");
  scene->world.CreateObject("Analytics")
      ->AddComponent<TolvekAnalyticsManager>()
      ->Init("app", poster);
  TolvekInGameEventManager::EventStarted("session", "", "", 3600);
  return bench::WorldFrame(scene, scene->world);
}

// The floor: an empty world's frame.
bench::Frame MakeEmptyFrame() {
  auto world = std::make_shared<engine::World>();
  return bench::WorldFrame(world, *world);
}

void BM_AnalyticsIdleFrame(benchmark::State& state) {
  bench::MeasureBesideFloor(state, {"frame", 1}, MakeServicesFrame, MakeEmptyFrame);
}

}  // namespace

BENCHMARK(BM_AnalyticsIdleFrame)->Unit(benchmark::kMicrosecond);
