/*
 * Checks how the kit loads its remote configuration, how it passes on level events and how its
 * storage on disk survives a restart. The configuration tests put a cached file into memory
 * storage, serve an answer from a loopback HTTP server and poll the client until the request is
 * done. They then compare two things: the values the running kit reports and the file left for the
 * next launch.
 */
#include "engine/publisher/PublisherKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/publisher/DataFolderKitStorage.h"
#include "tests/support/LoopbackHttpServer.h"

namespace engine::publisher {
namespace {

using namespace std::chrono_literals;

// The kit is one shared instance for the whole process, so it is reset before and after each test
// to keep state from leaking between them.
class PublisherKitTest : public ::testing::Test {
 protected:
  void SetUp() override { PublisherKit::Shared().Reset(); }
  void TearDown() override { PublisherKit::Shared().Reset(); }

  static void PollUntilIdle(net::HttpClient& client) {
    // Gives up after five seconds, so that a request that never finishes fails the checks that
    // follow and does not hang the run.
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (client.Outstanding() > 0 && std::chrono::steady_clock::now() < deadline) {
      client.Poll();
      std::this_thread::sleep_for(2ms);
    }
  }

  MemoryKitStorage storage;
};

TEST_F(PublisherKitTest, ReadsTheCachedCopyAndCachesAFreshOneForTheNextLaunch) {
  storage.WriteFile(PublisherKit::kRemoteConfigFile, R"({"v0_rate_us": 4})");
  testing_support::LoopbackHttpServer server;
  server.SetBody(R"({"v0_rate_us": 9})");
  auto client = net::CreateHttpClient();
  PublisherKit& kit = PublisherKit::Shared();
  kit.Start(storage, client.get(), server.BaseUrl() + "/config");
  // Three values tell the sources apart: 2 is the default, 4 the cached copy and 9 the server's
  // answer. Right after Start, before a single poll, the cached 4 has to be there.
  EXPECT_EQ(kit.Remote().GetInt("v0_rate_us", 2), 4);
  PollUntilIdle(*client);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");
  EXPECT_EQ(kit.Remote().GetInt("v0_rate_us", 2), 4) << "values never change while running";
  // The fresh answer goes to the file only, where the next launch will read it.
  EXPECT_EQ(storage.ReadFile(PublisherKit::kRemoteConfigFile), R"({"v0_rate_us": 9})");
}

TEST_F(PublisherKitTest, KeepsTheCacheWhenTheAnswerIsNotAConfiguration) {
  storage.WriteFile(PublisherKit::kRemoteConfigFile, R"({"v0_rate_us": 4})");
  testing_support::LoopbackHttpServer server;
  auto client = net::CreateHttpClient();
  // Two ways to be unusable: a successful answer whose JSON is a list and not an object, and a
  // well-formed configuration sent with an error status. Neither may overwrite the cached 4.
  for (auto [status, body] : {std::pair{200, "[1]"}, std::pair{500, R"({"v0_rate_us": 9})"}}) {
    server.SetStatus(status);
    server.SetBody(body);
    PublisherKit::Shared().Start(storage, client.get(), server.BaseUrl() + "/config");
    PollUntilIdle(*client);
    EXPECT_EQ(storage.ReadFile(PublisherKit::kRemoteConfigFile), R"({"v0_rate_us": 4})") << body;
  }
}

TEST_F(PublisherKitTest, ABrokenCacheGivesDefaults) {
  storage.WriteFile(PublisherKit::kRemoteConfigFile, "{broken");
  // Started without a client or an address, so the cache is the only source; when it cannot be
  // parsed, the caller's default of 2 comes back.
  PublisherKit::Shared().Start(storage);
  EXPECT_EQ(PublisherKit::Shared().Remote().GetInt("v0_rate_us", 2), 2);
}

TEST_F(PublisherKitTest, RecordsLevelEventsInOrder) {
  PublisherKit& kit = PublisherKit::Shared();
  std::vector<std::string> heard;
  kit.OnLevelEvent.Add([&](const LevelEvent& e) {
    heard.push_back(std::string(LevelEventName(e.kind)) + " " + std::to_string(e.levelIndex));
  });
  kit.LevelStarted(3);
  kit.LevelCompleted(3);
  kit.LevelStarted(4);
  kit.LevelFailed(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"level started 3", "level completed 3",
                                             "level started 4", "level failed 4"}));
  // The events are also kept in a list, separately from being passed to listeners.
  EXPECT_EQ(kit.LevelEvents().size(), 4u);
}

TEST(DataFolderKitStorage, KeepsFilesAndPreferencesAcrossLaunches) {
  // The test's name is part of the folder, which keeps it apart from folders of other tests.
  std::string folder = ::testing::TempDir() + "kit_storage_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    // The inner scope plays the first launch. Both objects are destroyed at its end, so what the
    // second pair reads can only come from the folder.
    PreferenceStore preferences(folder + "/prefs.json");
    DataFolderKitStorage storage(folder, preferences);
    // A missing file and a missing key are reported as absent, not as an empty text or 0.
    EXPECT_FALSE(storage.ReadFile("RemoteConfig.json"));
    EXPECT_FALSE(storage.GetInt("CURRENT_LEVEL"));
    EXPECT_TRUE(storage.WriteFile("RemoteConfig.json", "{}"));
    storage.SetInt("CURRENT_LEVEL", 0);
    storage.SetString("ID", "abc");
  }
  PreferenceStore preferences(folder + "/prefs.json");
  DataFolderKitStorage storage(folder, preferences);
  EXPECT_EQ(storage.ReadFile("RemoteConfig.json"), "{}");
  EXPECT_EQ(storage.GetInt("CURRENT_LEVEL"), 0) << "a stored 0 is present, not absent";
  EXPECT_EQ(storage.GetString("ID"), "abc");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine::publisher
