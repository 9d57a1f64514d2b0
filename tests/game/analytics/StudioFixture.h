/*
 * Gives the studio service tests a controlled process: SetUp captures the log, replaces both
 * clocks, resets the shared services and puts an HTTP client into the world. A test then makes a
 * poster on that client and storage and moves time forward frame by frame. TearDown takes the
 * global hooks out again and searches the captured log and the stored outbox for the key. The
 * clocks and the log sink point into the fixture, so they must not outlive it.
 */
#pragma once
// A headless world with a real HTTP client, an in-memory data folder and preference store, and
// clocks that advance exactly one frame per frame, for tests of the studio services.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpSystem.h"
#include "engine/publisher/PublisherKit.h"
#include "engine/scene/World.h"
#include "game/analytics/AnalyticsClock.h"
#include "game/analytics/PublisherExtension.h"
#include "game/analytics/StudioPoster.h"
#include "game/analytics/TolvekInGameEventManager.h"
#include "tests/support/LoopbackHttpServer.h"

namespace analytics_test {

using namespace std::chrono_literals;
using TolvekCore::Analytics::AnalyticsClock;

// 2024-05-01T12:30:45.1234567Z
constexpr int64_t kStartTicks = 17145666451234567;
// The same instant as kStartTicks. A tick is 100 ns, which is why the text has seven decimals.
constexpr const char* kStartText = "2024-05-01T12:30:45.1234567Z";
// A distinctive text, so that finding it in a log line or file can only mean that the key was
// written there.
constexpr const char* kKey = "test-key-7f3a9c";

class StudioFixture : public ::testing::Test {
 protected:
  // 1/60 s rounded up to whole ticks, so that whole milliseconds come out exact.
  static constexpr int64_t kTicksPerFrame = 166667;

  void SetUp() override {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view title, std::string_view line) {
      logLines.push_back(std::string(title) + ": " + std::string(line));
    });
    ticks = kStartTicks;
    // Both clocks read the same counter, so they advance together. They are replaced before the
    // services are reset, so time read during those resets is already the test's time.
    AnalyticsClock::Replace(
        [this] {
          using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
          return AnalyticsClock::Utc::time_point(
              std::chrono::duration_cast<AnalyticsClock::Utc::duration>(Ticks(ticks.load())));
        },
        [this] {
          // A tick is 100 ns. The start value becomes about 1.7e18 ns, which still fits in 64
          // bits.
          return AnalyticsClock::Monotonic::time_point(std::chrono::nanoseconds(ticks * 100));
        });
    engine::publisher::PublisherKit::Shared().Reset();
    engine::publisher::PublisherKit::Shared().Start(storage);
    TolvekCore::PublisherExtension::ClearForNewSession();
    TolvekCore::Analytics::TolvekInGameEventManager::ResetForNewSession();
    engine::net::HttpClientOptions options;
    // These timeouts run in real time. Each frame sleeps at least 1 ms, so the 3000 frames of
    // FramesUntil leave at least 3 s for a request to fail.
    options.connectTimeout = 300ms;
    options.totalTimeout = 300ms;
    // The system is given the client and the world is given the system, so this pointer is
    // borrowed and must not be used after the world is gone.
    http = &world
                .AddSystem(std::make_unique<engine::net::HttpSystem>(
                    engine::net::CreateHttpClient(options)))
                .Client();
  }

  void TearDown() override {
    TolvekCore::Analytics::TolvekInGameEventManager::ResetForNewSession();
    engine::publisher::PublisherKit::Shared().Reset();
    TolvekCore::PublisherExtension::ClearForNewSession();
    AnalyticsClock::Replace({}, {});
    engine::Log::SetSink({});
    engine::Log::SetEnabled(false);
    for (const std::string& line : logLines) {
      EXPECT_EQ(line.find(kKey), std::string::npos) << "the key leaked into the log: " << line;
    }
    for (const char* file : {"AnalyticsOutbox.json"}) {
      // A file that was not written reads as empty and passes the check.
      std::string text = storage.ReadFile(file).value_or("");
      EXPECT_EQ(text.find(kKey), std::string::npos) << "the key leaked into " << file;
    }
  }

  std::shared_ptr<TolvekCore::Analytics::StudioPoster> MakePoster(const std::string& host) {
    return std::make_shared<TolvekCore::Analytics::StudioPoster>(
        http, storage, host, kKey, TolvekCore::Analytics::StudioPoster::Options{100ms, 800ms});
  }

  // One frame of 1/60 s on every clock; the real pause lets the network thread work.
  void Frame() {
    // Time moves before the world runs, so systems see the new frame's time. Sixty frames add
    // 10000020 ticks, or 1.000002 s.
    ticks += kTicksPerFrame;
    world.RunFrame(1.0f / 60.0f);
    std::this_thread::sleep_for(1ms);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Runs frames until `done` or `maxFrames`; false when it never happened.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frame();
    }
    // The loop tests before each frame, so the result of the last frame still has to be checked
    // here.
    return done();
  }

  std::atomic<int64_t> ticks{kStartTicks};
  std::vector<std::string> logLines;
  // Declared before the world and so destroyed after it, which keeps the storage alive while the
  // world's systems shut down.
  engine::publisher::MemoryKitStorage storage;
  engine::World world;
  engine::net::HttpClient* http = nullptr;
};

}  // namespace analytics_test
