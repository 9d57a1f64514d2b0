/*
 * Runs the analytics client against a loopback HTTP server and checks what it posts, when, and
 * what becomes of a batch that cannot be delivered. StartClient puts a manager with a poster into
 * the fixture's world; tests then raise events through the static event manager and step frames,
 * which is what moves the game time stamped on events and sends a batch. Bodies are compared as
 * text where the wire format matters and as JSON elsewhere. The poster's outbox holds batches that
 * found no server, so its count is checked alongside the server's request count.
 */
#include <nlohmann/json.hpp>

#include "game/analytics/TolvekAnalyticsManager.h"
#include "tests/game/analytics/StudioFixture.h"

namespace analytics_test {
namespace {

using testing_support::LoopbackHttpServer;
using TolvekCore::Analytics::FormatUtc;
using TolvekCore::Analytics::TolvekAnalyticsManager;
using TolvekCore::Analytics::TolvekInGameEventManager;

class AnalyticsClientTest : public StudioFixture {
 protected:
  // The host is fixed here, so the server, or at least its port, has to be chosen first. The
  // poster stays in a member because several tests read its outbox afterwards.
  void StartClient(const std::string& host) {
    poster = MakePoster(host);
    engine::GameObject* object = world.CreateObject("Analytics");
    object->AddComponent<TolvekAnalyticsManager>()->Init("app-1", poster);
  }

  static nlohmann::json Body(const testing_support::ReceivedRequest& request) {
    return nlohmann::json::parse(request.body);
  }

  // The time `frames` frames after the fixture's start, `days` days moved, as the wire writes it.
  static std::string At(int64_t frames, int64_t days = 0) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    // Ticks are 100 ns long, so a day is 86400 * 10000000 of them. At(10) is ten frames after the
    // start, and At(0, -1) is exactly 24 hours before it.
    int64_t t = kStartTicks + frames * kTicksPerFrame + days * 86400 * 10000000;
    return FormatUtc(AnalyticsClock::Utc::time_point(
        std::chrono::duration_cast<AnalyticsClock::Utc::duration>(Ticks(t))));
  }

  std::shared_ptr<TolvekCore::Analytics::StudioPoster> poster;
};

TEST(EventTime, FormatsUtcWithSevenFractionalDigits) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  auto at = [](int64_t ticks) {
    return FormatUtc(AnalyticsClock::Utc::time_point(
        std::chrono::duration_cast<AnalyticsClock::Utc::duration>(Ticks(ticks))));
  };
  EXPECT_EQ(at(kStartTicks), kStartText);
  EXPECT_EQ(at(0), "1970-01-01T00:00:00.0000000Z");
  // One tick before the epoch has to borrow from the whole seconds: rounding towards zero would
  // give second 0 with a negative fraction instead of 23:59:59.9999999 on the day before.
  EXPECT_EQ(at(-1), "1969-12-31T23:59:59.9999999Z");
  // 951782400 seconds is 29 February 2000, a leap day in a century year, which a calendar without
  // the 400-year rule would miss.
  EXPECT_EQ(at(951782400LL * 10000000), "2000-02-29T00:00:00.0000000Z");
}

TEST_F(AnalyticsClientTest, EventsOfOneSecondTravelInOnePostWithTheLaterLevel) {
  LoopbackHttpServer server;
  storage.SetString("ID", "player-1");
  storage.SetInt("CURRENT_LEVEL", 3);
  StartClient(server.BaseUrl());
  TolvekInGameEventManager::LevelStarted();
  Frames(10);
  // A post has a single Level field, so raising the level from 3 to 4 between two events of one
  // batch shows which value wins: 4, for both events.
  storage.SetInt("CURRENT_LEVEL", 4);
  TolvekInGameEventManager::LevelCompleted();

  ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));
  // Two more seconds of game time, in which a split batch or a repeated one would show up as a
  // second request.
  Frames(120);
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& post = requests[0];
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.path, "/api/installations/level_event_occured");
  EXPECT_EQ(post.Header("authorization"), std::string("Basic ") + kKey);
  EXPECT_EQ(post.Header("content-type"), "application/json");
  EXPECT_EQ(post.Header("accept"), "*/*");
  // Fields are joined by "#!!#", and an empty one is kept, so a missing value leaves two
  // separators side by side: name, empty value, time, empty last field.
  std::string levelStarted = std::string("level_started#!!##!!#") + kStartText + "#!!#";
  // The body is compared as a whole string, which pins the key order and the empty SpanningEvents
  // array too. The second event carries At(10), the frame it happened on, not the time of the
  // post.
  EXPECT_EQ(post.body, R"({"AppId":"app-1","UserId":"player-1","Level":4,"OsType":"android",)"
                       R"("OneTimeEvents":[")" +
                           levelStarted + R"(","level_completed#!!##!!#)" + At(10) +
                           R"(#!!#"],"SpanningEvents":[]})");
}

TEST_F(AnalyticsClientTest, NothingIsPostedBeforeTheFirstEventThenAtMostASecondAfterOne) {
  LoopbackHttpServer server;
  StartClient(server.BaseUrl());
  // Three seconds without an event must stay silent, so an empty batch is never sent.
  Frames(180);
  EXPECT_EQ(server.RequestCount(), 0u);
  // A second of game time sends the post; its arrival is waited for in real time, without further
  // frames, so a busy machine delays the answer but cannot move the send.
  TolvekInGameEventManager::EventHappened("a");
  // One second is 60 frames; the two extra are slack for the frame on which the send falls due.
  Frames(62);
  ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(10)));
  TolvekInGameEventManager::EventHappened("b", "v", "d");
  Frames(62);
  ASSERT_TRUE(server.WaitForRequests(2, std::chrono::seconds(10)));
  // Nine characters cover the name, a separator, the value and the start of the next separator,
  // and so stop short of the time, which this test does not pin.
  EXPECT_EQ(Body(server.Requests()[1])["OneTimeEvents"][0].get<std::string>().substr(0, 9),
            "b#!!#v#!!");
}

TEST_F(AnalyticsClientTest, SpanningEventsFinishTimeOutAndRestartWithFreshDeadlines) {
  LoopbackHttpServer server;
  StartClient(server.BaseUrl());
  TolvekInGameEventManager::EventStarted("tutorial", "step1", "intro", 30);
  TolvekInGameEventManager::EventStarted("tutorial", "ignored", "ignored", 5);  // keeps the first
  TolvekInGameEventManager::EventStarted("shop", "open", "", 2.5);
  // Finishing an event that was never started must leave no trace: the first post below holds the
  // shop event alone.
  TolvekInGameEventManager::EventFinished("never-started", "x", "y");
  // Ten seconds lie past the shop's 2.5 s and well short of the tutorial's 30 s. Had the second
  // tutorial start replaced the first, its 5 s deadline would have passed here and caused a second
  // post.
  Frames(60 * 10);
  ASSERT_EQ(server.RequestCount(), 1u) << "shop timed out after 2.5 s";
  // The fields are name, value, start time, end value, end time, start description and end
  // description. A timed-out event has no real end, so its end time is the start moved back one
  // day and the reason stands in the last field.
  EXPECT_EQ(Body(server.Requests()[0])["SpanningEvents"],
            nlohmann::json::array({"shop#!!#open#!!#" + At(0) + "#!!##!!#" + At(0, -1) +
                                   "#!!##!!#Timeout after 2.5"}));
  // Ten seconds are already gone, so a limit of 25 more reaches 35 s, enough for the 30 s deadline
  // and the post after it.
  ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 2; }, 60 * 25));
  EXPECT_EQ(Body(server.Requests()[1])["SpanningEvents"],
            nlohmann::json::array({"tutorial#!!#step1#!!#" + At(0) + "#!!##!!#" + At(0, -1) +
                                   "#!!#intro#!!#Timeout after 30"}));

  // Finished before its deadline, then started again: the new deadline counts from the restart.
  int64_t restart = (ticks - kStartTicks) / kTicksPerFrame;
  TolvekInGameEventManager::EventStarted("level", "", "", 10);
  Frames(60);
  TolvekInGameEventManager::EventFinished("level", "won", "fast");
  ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 3; }, 120));
  // A properly finished event carries its real end, 60 frames after the restart, in place of the
  // time one day back.
  EXPECT_EQ(Body(server.Requests()[2])["SpanningEvents"][0].get<std::string>(),
            "level#!!##!!#" + At(restart) + "#!!#won#!!#" + At(restart + 60) + "#!!##!!#fast");
  // The wait above ends on whichever frame the request is seen, so the start frame is worked out
  // again from the clock instead of being assumed.
  int64_t second = (ticks - kStartTicks) / kTicksPerFrame;
  TolvekInGameEventManager::EventStarted("level", "", "", 10);
  ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 4; }, 60 * 12));
  // The start time must be that of the second start, which shows that nothing of the finished
  // event, its deadline included, was carried over.
  EXPECT_EQ(
      Body(server.Requests()[3])["SpanningEvents"][0].get<std::string>(),
      "level#!!##!!#" + At(second) + "#!!##!!#" + At(second, -1) + "#!!##!!#Timeout after 10");
}

TEST_F(AnalyticsClientTest, QuitClosesOpenEventsAndPostsEverythingAtOnce) {
  LoopbackHttpServer server;
  StartClient(server.BaseUrl());
  TolvekInGameEventManager::EventStarted("session", "s", "begin", 0);
  TolvekInGameEventManager::EventHappened("x");
  world.NotifyApplicationQuit();
  // The wait is in real time and steps no frames, so the quit itself has to send the batch without
  // waiting for the one-second timer.
  ASSERT_TRUE(server.WaitForRequests(1, 2s)) << "posted without another frame";
  nlohmann::json body = Body(server.Requests()[0]);
  EXPECT_EQ(body["OneTimeEvents"], nlohmann::json::array({"x#!!##!!#" + At(0) + "#!!#"}));
  // An event still open at quit is closed like a timed-out one, with an end time one day before
  // its start, but its end value names the quit.
  EXPECT_EQ(body["SpanningEvents"],
            nlohmann::json::array({"session#!!#s#!!#" + At(0) + "#!!#OnApplicationQuit#!!#" +
                                   At(0, -1) + "#!!#begin#!!#From ComManager"}));
}

TEST_F(AnalyticsClientTest, TheQuitFlushIsDeliveredBeforeTheWorldGoes) {
  LoopbackHttpServer server;
  {
    // This world has its own HTTP system and ends with the inner block while the server is still
    // listening, so its destruction can be observed on its own.
    engine::World leaving;
    auto& system = leaving.AddSystem(
        std::make_unique<engine::net::HttpSystem>(engine::net::CreateHttpClient()));
    // The poster gets a plain pointer to the client, which belongs to the system inside the world
    // above.
    auto leavingPoster = std::make_shared<TolvekCore::Analytics::StudioPoster>(
        &system.Client(), storage, server.BaseUrl(), kKey);
    leaving.CreateObject("Analytics")
        ->AddComponent<TolvekAnalyticsManager>()
        ->Init("app-1", leavingPoster);
    TolvekInGameEventManager::EventHappened("last");
    leaving.NotifyApplicationQuit();
  }
  // The count is read at once, without waiting, so the post must have arrived by the time the
  // world's destructor returned.
  EXPECT_EQ(server.RequestCount(), 1u) << "shutting the client down waits for the post";
}

TEST_F(AnalyticsClientTest, UndeliveredBatchesWaitInTheOutboxUntilTheServerIsBack) {
  // The temporary server is gone at the end of the statement, which leaves a port number with
  // nobody listening on it: connections fail outright until a server is opened on the same port
  // below.
  uint16_t port;
  { port = LoopbackHttpServer().Port(); }
  StartClient("http://127.0.0.1:" + std::to_string(port));
  TolvekInGameEventManager::EventHappened("first");
  // Waiting for the first batch to be stored before raising the second event keeps the two in
  // separate batches.
  ASSERT_TRUE(FramesUntil([&] { return poster->OutboxCount() == 1; }));
  TolvekInGameEventManager::EventHappened("second");
  ASSERT_TRUE(FramesUntil([&] { return poster->OutboxCount() == 2; }));
  Frames(120);  // retries fail meanwhile and back off
  EXPECT_EQ(poster->OutboxCount(), 2u);

  LoopbackHttpServer server(port);
  ASSERT_TRUE(
      FramesUntil([&] { return server.RequestCount() == 2 && poster->OutboxCount() == 0; }));
  // Extra time for a batch that was delivered but not dropped to be sent again.
  Frames(120);
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u) << "each batch delivered once";
  // Stored batches leave oldest first, so the order of events survives the outage.
  EXPECT_EQ(Body(requests[0])["OneTimeEvents"][0].get<std::string>().substr(0, 5), "first");
  EXPECT_EQ(Body(requests[1])["OneTimeEvents"][0].get<std::string>().substr(0, 6), "second");
  EXPECT_EQ(requests[0].Header("authorization"), std::string("Basic ") + kKey);
}

TEST_F(AnalyticsClientTest, AnsweredOrUnansweredPostsAreNeverRepeated) {
  for (auto mode : {LoopbackHttpServer::Mode::Answer, LoopbackHttpServer::Mode::Hang}) {
    // The event manager is static and outlives a pass of the loop, so it is reset before the next
    // client starts.
    TolvekInGameEventManager::ResetForNewSession();
    LoopbackHttpServer server;
    // An error status still means that the server received the batch. Sending it again could count
    // events twice, so it is dropped, as is one that got no answer, unlike a batch whose
    // connection failed.
    server.SetStatus(500);
    server.SetMode(mode);
    StartClient(server.BaseUrl());
    TolvekInGameEventManager::EventHappened("e");
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));
    Frames(120);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(poster->OutboxCount(), 0u);
  }
}

TEST_F(AnalyticsClientTest, AHangingServerNeitherHoldsFramesNorGrowsMemory) {
  LoopbackHttpServer server;
  server.SetMode(LoopbackHttpServer::Mode::Hang);
  StartClient(server.BaseUrl());
  std::chrono::steady_clock::duration longest{};
  for (int second = 0; second < 20; ++second) {
    for (int i = 0; i < 5; ++i) TolvekInGameEventManager::EventHappened("tap");
    for (int f = 0; f < 60; ++f) {
      // Real time is measured around each frame, since game time would not show a frame that
      // blocks on the network.
      auto before = std::chrono::steady_clock::now();
      Frame();
      longest = std::max(longest, std::chrono::steady_clock::now() - before);
    }
    EXPECT_LE(http->Outstanding(), 64u);
  }
  // A generous bound: a blocked frame would wait for the 300 ms network timeout.
  EXPECT_LT(longest, 200ms);
  // Twenty game seconds with events in each give roughly one post a second; 15 leaves room for a
  // slow machine.
  EXPECT_GE(server.RequestCount(), 15u);
  EXPECT_EQ(poster->OutboxCount(), 0u);
}

}  // namespace
}  // namespace analytics_test
