/*
 * Runs the HTTP client against small servers on the loopback address and checks how each request
 * ends: answered, unanswered, not delivered or rejected. Send returns at once and takes a
 * callback, which runs later when the test calls Poll or Shutdown. The tests therefore send, poll
 * until nothing is outstanding and only then read the results that the callbacks stored in local
 * variables.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "tests/support/LoopbackHttpServer.h"

namespace engine::net {
namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackHttpServer;

class HttpClientTest : public ::testing::Test {
 protected:
  // The total timeout is the part tests vary: short to see a request expire, very long to keep
  // expiry out of the picture. The limit of 16 pending requests is what the last test counts on.
  std::unique_ptr<HttpClient> MakeClient(std::chrono::milliseconds total = 2000ms) {
    HttpClientOptions options;
    options.connectTimeout = 500ms;
    options.totalTimeout = total;
    options.maxPending = 16;
    return CreateHttpClient(options);
  }

  static HttpRequest Post(const std::string& url, std::string body = "{}") {
    HttpRequest request;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "*/*"}};
    request.body = std::move(body);
    return request;
  }

  // Polls like a frame loop until every callback ran; fails after `timeout`.
  static void PollUntilIdle(HttpClient& client, std::chrono::milliseconds timeout = 5000ms) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (client.Outstanding() > 0) {
      // A failed ASSERT leaves only this helper, not the test that called it, so callers check
      // again that a response arrived.
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "requests never completed";
      client.Poll();
      std::this_thread::sleep_for(2ms);
    }
  }
};

TEST_F(HttpClientTest, DeliversBodyAndHeadersAndReportsStatus) {
  LoopbackHttpServer server;
  auto client = MakeClient();
  // Status 500 is still Answered: the outcome tells whether a reply came back, and the status is
  // reported separately.
  for (int status : {200, 500}) {
    server.SetStatus(status);
    std::optional<HttpResponse> response;
    client->Send(Post(server.BaseUrl() + "/api/x", R"({"a":1})"),
                 [&](const HttpResponse& r) { response = r; });
    // The callback writes to the response of this loop pass by reference, so it has to run before
    // the pass ends.
    PollUntilIdle(*client);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->outcome, HttpOutcome::Answered);
    EXPECT_EQ(response->status, status);
    EXPECT_EQ(response->body, "ok");
  }
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/api/x");
  EXPECT_EQ(requests[0].body, R"({"a":1})");
  EXPECT_EQ(requests[0].Header("content-type"), "application/json");
  EXPECT_EQ(requests[0].Header("accept"), "*/*");
  // With an Expect: 100-continue header a client may wait for the server's go-ahead before it
  // sends the body, so none may be sent.
  EXPECT_EQ(requests[0].Header("expect"), "");
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnThePollingThread) {
  LoopbackHttpServer server;
  auto client = MakeClient();
  std::thread::id ranOn;
  bool ran = false;
  client->Send(Post(server.BaseUrl() + "/x"), [&](const HttpResponse&) {
    ran = true;
    ranOn = std::this_thread::get_id();
  });
  // Once the server has the request, the pause gives the reply time to come back. A callback
  // started from another thread would then show up in ran before the first Poll.
  ASSERT_TRUE(server.WaitForRequests(1, 2s));
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(ran) << "no callback outside Poll";
  PollUntilIdle(*client);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ServerDownIsNotDelivered) {
  // The temporary server lives only for the one statement in the block, which leaves a port number
  // that was just given up, so that the connection is refused.
  uint16_t port;
  { port = LoopbackHttpServer().Port(); }
  auto client = MakeClient();
  std::optional<HttpResponse> response;
  client->Send(Post("http://127.0.0.1:" + std::to_string(port) + "/x"),
               [&](const HttpResponse& r) { response = r; });
  PollUntilIdle(*client);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->outcome, HttpOutcome::NotDelivered);
}

TEST_F(HttpClientTest, HangingServerTimesOutWithoutHoldingOtherRequestsOrTheCaller) {
  LoopbackHttpServer hanging;
  hanging.SetMode(LoopbackHttpServer::Mode::Hang);
  LoopbackHttpServer answering;
  // The total timeout of 300 ms ends the hanging request well within the 5 seconds that polling
  // allows.
  auto client = MakeClient(300ms);

  std::optional<HttpResponse> hung, answered;
  auto before = std::chrono::steady_clock::now();
  client->Send(Post(hanging.BaseUrl() + "/x"), [&](const HttpResponse& r) { hung = r; });
  client->Send(Post(answering.BaseUrl() + "/y"), [&](const HttpResponse& r) { answered = r; });
  EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms) << "sending never blocks";
  PollUntilIdle(*client);
  ASSERT_TRUE(hung && answered);
  // Unanswered is kept apart from NotDelivered because the server may have acted on the request,
  // so sending it again could count it twice.
  EXPECT_EQ(hung->outcome, HttpOutcome::Unanswered) << "the request went out, so it may count";
  EXPECT_EQ(answered->outcome, HttpOutcome::Answered);
}

TEST_F(HttpClientTest, RefusesInsecureOrMalformedRequestsWithoutSending) {
  LoopbackHttpServer server;
  auto client = MakeClient();
  std::vector<HttpOutcome> outcomes;
  HttpRequest injected = Post(server.BaseUrl() + "/x");
  // The line break inside the value would begin a second header on the wire.
  injected.headers.push_back({"Authorization", "Basic k\r\nX-Evil: 1"});
  client->Send(injected, [&](const HttpResponse& r) { outcomes.push_back(r.outcome); });
  // Plain http is accepted for loopback addresses only, and this host is not one.
  client->Send(Post("http://analytics.example/x"),
               [&](const HttpResponse& r) { outcomes.push_back(r.outcome); });
  PollUntilIdle(*client);
  // A refused request still gets its callback, so the caller hears about both.
  EXPECT_EQ(outcomes, (std::vector<HttpOutcome>{HttpOutcome::Rejected, HttpOutcome::Rejected}));
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpClientTest, PendingRequestsAreBoundedAndShutdownDrainsWithinItsLimit) {
  LoopbackHttpServer hanging;
  hanging.SetMode(LoopbackHttpServer::Mode::Hang);
  // A minute is far longer than the test runs, so no request ends by its own timeout; only the
  // pending limit and the shutdown can complete them.
  auto client = MakeClient(60000ms);
  int notDelivered = 0, completed = 0;
  for (int i = 0; i < 40; ++i) {
    client->Send(Post(hanging.BaseUrl() + "/x"), [&](const HttpResponse& r) {
      ++completed;
      if (r.outcome == HttpOutcome::NotDelivered) ++notDelivered;
    });
  }
  client->Poll();
  // Of 40 requests at most 16 may wait, so at least 24 must have been refused, and a single Poll
  // hands over those refusals.
  EXPECT_GE(notDelivered, 40 - 16) << "requests beyond the bound are refused at once";
  auto before = std::chrono::steady_clock::now();
  // The requests still hanging are given up after 300 ms, and their callbacks run inside this
  // call, without another Poll.
  client->Shutdown(300ms);
  auto took = std::chrono::steady_clock::now() - before;
  // Leaves slow machines some room, yet stays far below the one-minute request timeout.
  EXPECT_LT(took, 2s);
  EXPECT_EQ(completed, 40) << "every callback runs by the end of shutdown";
  EXPECT_EQ(client->Outstanding(), 0u);

  // A request sent after shutdown is not dropped silently: its callback runs at the next Poll and
  // reports NotDelivered.
  bool refused = false;
  client->Send(Post(hanging.BaseUrl() + "/x"),
               [&](const HttpResponse& r) { refused = r.outcome == HttpOutcome::NotDelivered; });
  client->Poll();
  EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace engine::net
