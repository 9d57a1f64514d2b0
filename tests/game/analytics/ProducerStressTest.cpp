// Eight producer threads against the main-thread consumer; built to run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/publisher/PublisherKit.h"
#include "game/analytics/StudioPoster.h"
#include "game/analytics/TolvekInGameEventManager.h"
#include "tests/support/LoopbackHttpServer.h"

namespace TolvekCore::Analytics {
namespace {

using namespace std::chrono_literals;

// Each producer runs 300 rounds of one span and two one-time events, while the main thread alone
// drains the queues and polls HTTP. The totals at the end show whether an event was lost or sent
// twice.
TEST(ProducerStress, EveryEventFromEightThreadsIsPostedExactlyOnce) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 300;
  engine::publisher::MemoryKitStorage storage;
  storage.SetString("ID", "player");
  engine::publisher::PublisherKit::Shared().Reset();
  engine::publisher::PublisherKit::Shared().Start(storage);
  TolvekInGameEventManager::ResetForNewSession();

  testing_support::LoopbackHttpServer server;
  engine::net::HttpClientOptions options;
  // The test makes 8 x 300 x 3 = 7200 events, so even one request per event would stay under this
  // limit.
  options.maxPending = 100000;
  auto http = engine::net::CreateHttpClient(options);
  auto poster = std::make_shared<StudioPoster>(http.get(), storage, server.BaseUrl(), "k");
  TolvekInGameEventManager::Configure("app", poster);

  std::atomic<int> running{kThreads};
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([t, &storage, &running] {
      for (int r = 0; r < kRounds; ++r) {
        // Thread and round make the name unique, as in "span3_17", so one thread cannot finish
        // another's span.
        std::string span = "span" + std::to_string(t) + "_" + std::to_string(r);
        TolvekInGameEventManager::EventStarted(span, "s", "", r % 2 ? 0.0005 : 0);
        TolvekInGameEventManager::EventHappened("tap", std::to_string(t), "");
        storage.SetInt("CURRENT_LEVEL", r);
        TolvekInGameEventManager::LevelStarted();
        TolvekInGameEventManager::EventFinished(span, "e", "");
        // Thread 0 forces everything closed after rounds 99, 199 and 299, while other threads may
        // still have open spans. Their own EventFinished can then arrive second and must not add a
        // second record.
        if (t == 0 && r % 100 == 99) TolvekInGameEventManager::ForceAllEventsToFinish("q", "");
      }
      --running;
    });
  }
  while (running > 0) {
    TolvekInGameEventManager::LoopQueues();
    http->Poll();
    std::this_thread::sleep_for(1ms);
  }
  // The counter drops just before a thread returns, so the join is still needed before its
  // captured locals go away.
  for (auto& p : producers) p.join();
  // No LoopQueues follows, so this call has to hand over whatever the last pass left queued.
  TolvekInGameEventManager::ForceAllEventsToFinish("end", "");
  auto deadline = std::chrono::steady_clock::now() + 60s;
  while (http->Outstanding() > 0 && std::chrono::steady_clock::now() < deadline) {
    http->Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(http->Outstanding(), 0u);
  EXPECT_EQ(poster->OutboxCount(), 0u);

  size_t oneTime = 0, spanning = 0;
  for (const auto& request : server.Requests()) {
    nlohmann::json body = nlohmann::json::parse(request.body);
    oneTime += body["OneTimeEvents"].size();
    spanning += body["SpanningEvents"].size();
    EXPECT_EQ(body["UserId"], "player");
  }
  EXPECT_EQ(oneTime, size_t{2} * kThreads * kRounds);
  EXPECT_EQ(spanning, size_t{kThreads} * kRounds) << "each span closed exactly once";

  // The poster was built on this test's client and storage, so the shared manager is reset while
  // both still exist.
  TolvekInGameEventManager::ResetForNewSession();
  engine::publisher::PublisherKit::Shared().Reset();
}

}  // namespace
}  // namespace TolvekCore::Analytics
