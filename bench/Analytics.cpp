// A frame of a world carrying the studio services while no event is queued: the HTTP poll and
// the analytics routine's wake-ups must cost next to nothing and allocate nothing.
#include <benchmark/benchmark.h>

#include "WorldFrames.h"
#include "engine/net/HttpSystem.h"
#include "engine/publisher/PublisherKit.h"
#include "engine/scene/GameObject.h"
#include "game/analytics/StudioPoster.h"
#include "game/analytics/TolvekAnalyticsManager.h"
#include "game/analytics/TolvekInGameEventManager.h"

namespace {

void BM_AnalyticsIdleFrame(benchmark::State& state) {
  using namespace TolvekCore::Analytics;
  engine::publisher::MemoryKitStorage storage;
  engine::publisher::PublisherKit::Shared().Start(storage);
  engine::World world;
  auto& http =
      world.AddSystem(std::make_unique<engine::net::HttpSystem>(engine::net::CreateHttpClient()));
  auto poster = std::make_shared<StudioPoster>(&http.Client(), storage, "", "");
  world.CreateObject("Analytics")->AddComponent<TolvekAnalyticsManager>()->Init("app", poster);
  TolvekInGameEventManager::EventStarted("session", "", "", 3600);
  bench::MeasureWorldFrames(state, world, 1);
  TolvekInGameEventManager::ResetForNewSession();
  engine::publisher::PublisherKit::Shared().Reset();
}

}  // namespace

BENCHMARK(BM_AnalyticsIdleFrame)->Unit(benchmark::kMicrosecond);
