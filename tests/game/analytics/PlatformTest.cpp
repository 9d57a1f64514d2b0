/*
 * Covers the layer above the analytics client: settings and player id, the remote switches, play
 * time reports, level reports and opening web addresses. Tests first write the settings or remote
 * configuration into the fixture's storage, then create the platform component, which reads them
 * as it is added; events and focus changes follow, and the loopback server or the log shows the
 * outcome. The publisher kit and the URL handler are shared by the whole process, so tests that
 * change them reset them. Level reports are tested apart, on a PublisherEventManager with a level
 * source the test controls.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <regex>

#include "engine/net/UrlOpener.h"
#include "engine/publisher/DataFolderKitStorage.h"
#include "engine/storage/PreferenceStore.h"
#include "game/analytics/ComManager.h"
#include "game/analytics/OpenURL.h"
#include "game/analytics/PublisherEventManager.h"
#include "game/analytics/PublisherEvents.h"
#include "game/analytics/StudioServicesStart.h"
#include "game/analytics/TolvekAnalyticsManager.h"
#include "game/analytics/TolvekPlatformManager.h"
#include "game/analytics/TolvekPlatformSettings.h"
#include "tests/game/analytics/StudioFixture.h"
#include "tests/support/TempFolder.h"

namespace analytics_test {
namespace {

using engine::publisher::LevelEventKind;
using engine::publisher::PublisherKit;
using testing_support::LoopbackHttpServer;
using TolvekCore::Utility::ComManager;
using TolvekCore::Utility::TolvekPlatformManager;
using TolvekCore::Utility::TolvekPlatformSettings;

class PlatformTest : public StudioFixture {
 protected:
  // Call this before CreatePlatform: the settings are loaded, and problems with them logged, when
  // the component is added.
  void WriteSettings(const std::string& host) {
    storage.WriteFile(
        TolvekPlatformSettings::kFileName,
        nlohmann::json{{"host", host}, {"appId", "app-1"}, {"authorizationKey", kKey}}.dump());
  }
  // The kit is shared and may already be running with other values, so it is reset first, and the
  // file is in place before Start reads it.
  void UseRemoteConfig(const char* json) {
    PublisherKit::Shared().Reset();
    storage.WriteFile(PublisherKit::kRemoteConfigFile, json);
    PublisherKit::Shared().Start(storage);
  }
  engine::GameObject* CreatePlatform() {
    engine::GameObject* object = world.CreateObject("Platform");
    object->AddComponent<TolvekPlatformManager>();
    return object;
  }
  std::vector<std::string> LogsContaining(const std::string& text) const {
    std::vector<std::string> found;
    for (const auto& line : logLines) {
      if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
  }
};

TEST_F(PlatformTest, LevelEventsAndPlayTimeReachTheServiceWithThePlayerId) {
  LoopbackHttpServer server;
  WriteSettings(server.BaseUrl());
  engine::GameObject* platform = CreatePlatform();
  std::string playerId = storage.GetString("ID").value_or("");
  // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the fourth
  // with 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(
      playerId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << playerId;

  TolvekCore::PublisherEvents::LevelStarted(3);
  ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));
  nlohmann::json batch = nlohmann::json::parse(server.Requests()[0].body);
  EXPECT_EQ(batch["UserId"], playerId);
  EXPECT_EQ(batch["AppId"], "app-1");
  EXPECT_EQ(batch["Level"], 3);

  // The wait for the first post took a number of frames that is not fixed, so only the remainder
  // up to 90 is run. If 61 have passed, 29 more are stepped, and the period is 1500 ms in either
  // case.
  Frames(90 - static_cast<int>((ticks - kStartTicks) / kTicksPerFrame));  // 1.5 s after Init
  world.NotifyApplicationFocus(false);
  ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 2; }));
  const auto report = server.Requests()[1];
  EXPECT_EQ(report.path, "/api/installations/player_play_time");
  EXPECT_EQ(report.Header("authorization"), std::string("Basic ") + kKey);
  EXPECT_EQ(report.Header("content-type"), "application/json");
  EXPECT_EQ(report.Header("accept"), "*/*");
  // The duration is sent as a string, not a number, and comparing the whole text pins that along
  // with the key order.
  EXPECT_EQ(report.body, R"({"app_id":"app-1","player_id":")" + playerId +
                             R"(","milli_seconds":"1500","os_type":"android","version":"0.1.0"})");

  // The next period counts from the focus gain.
  Frames(30);
  world.NotifyApplicationFocus(true);
  Frames(6);
  world.NotifyApplicationFocus(false);
  ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 3; }));
  // Six frames at 60 a second are 100 ms. The time spent without focus before them is not play
  // time; counting its 30 frames would add another 500 ms.
  EXPECT_EQ(nlohmann::json::parse(server.Requests()[2].body)["milli_seconds"], "100");
  EXPECT_NE(platform->GetComponent<TolvekCore::Analytics::TolvekAnalyticsManager>(), nullptr);
}

TEST_F(PlatformTest, ThePlayerIdIsCreatedOnceAndKeptByLaterLaunches) {
  CreatePlatform();
  std::string first = storage.GetString("ID").value_or("");
  ASSERT_EQ(first.size(), 36u);
  // A second platform on the same storage stands for a later launch, which must find the stored id
  // and not make a new one.
  CreatePlatform();
  EXPECT_EQ(storage.GetString("ID"), first);
  EXPECT_EQ(ComManager::Data().player_id, first);
}

TEST_F(PlatformTest, RemoteSwitchesTurnTheReporterAndTheClientOff) {
  LoopbackHttpServer server;
  WriteSettings(server.BaseUrl());
  UseRemoteConfig(R"({"v0_enable_com_manager": false, "v0_enable_tolvek_platform_events": false})");
  engine::GameObject* platform = CreatePlatform();
  EXPECT_EQ(platform->GetComponent<TolvekCore::Analytics::TolvekAnalyticsManager>(), nullptr);
  // The two switches act differently: the analytics manager is not added at all, while the
  // ComManager component is present but sends nothing.
  ASSERT_NE(platform->GetComponent<ComManager>(), nullptr);
  // Gaining and then losing focus makes a complete play period, which would be reported if the
  // switch were ignored.
  world.NotifyApplicationFocus(true);
  Frames(30);
  world.NotifyApplicationFocus(false);
  TolvekCore::PublisherEvents::LevelStarted(1);
  Frames(120);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(PlatformTest, MissingSettingsAreLoggedAndNothingIsSent) {
  CreatePlatform();
  TolvekCore::PublisherEvents::LevelStarted(1);
  Frames(120);
  world.NotifyApplicationFocus(false);
  world.NotifyApplicationQuit();
  // A level event, a focus loss and a quit all pass through the unconfigured platform, yet each
  // problem is logged once and not again for every attempt.
  EXPECT_EQ(LogsContaining("Platform settings is null").size(), 1u);
  EXPECT_EQ(LogsContaining("Platform settings AppID is null or whitespace").size(), 1u);
  EXPECT_EQ(LogsContaining("Platform settings AuthorizationKey is null or whitespace").size(), 1u);
}

TEST_F(PlatformTest, ABadOrUnreadableSettingsFileIsReportedOnceForWhatItIs) {
  // The environment lookup finds nothing here, so the result depends on the stored file alone.
  auto load = [](const engine::publisher::KitStorage& from) {
    return TolvekPlatformSettings::Load(from, [](const char*) { return nullptr; });
  };
  storage.WriteFile(TolvekPlatformSettings::kFileName, "[1]");
  CreatePlatform();
  EXPECT_EQ(LogsContaining("settings file is not a JSON object").size(), 1u);
  // A file that exists but has the wrong shape must not also be reported as missing.
  EXPECT_TRUE(LogsContaining("Platform settings is null").empty());

  testing_support::TempFolder folder;
  // A directory under the settings file's name exists but cannot be read as a file, which gives a
  // read failure without relying on permissions.
  std::filesystem::create_directories(folder / std::string(TolvekPlatformSettings::kFileName));
  engine::PreferenceStore preferences(folder / "preferences.json");
  engine::publisher::DataFolderKitStorage onDisk(folder.Path(), preferences);
  logLines.clear();
  // Settings still come back, though unusable, which tells an unreadable file apart from an absent
  // one, where the result is empty.
  EXPECT_TRUE(load(onDisk));
  EXPECT_EQ(LogsContaining("settings file cannot be read").size(), 1u);
  EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(PlatformTest, SettingsRefuseLineBreaksAndInsecureHostsWithoutQuotingThem) {
  struct Case {
    nlohmann::json file;
    std::map<std::string, std::string> environment;
    TolvekPlatformSettings expected;
  };
  // Sent in a header, this value would end the Authorization line and begin a header of its own,
  // so the key has to be refused whole and not cut at the break.
  const std::string secret = std::string(kKey) + "\r\nX-Injected: 1";
  // Expected values are host, app id, key and remote configuration address. An invalid field
  // becomes empty while the others stay, as in the first case, where only the key is lost. Plain
  // http is refused for an outside host but allowed for the loopback address, a host may not carry
  // a path, environment values win over the file, and a key of the wrong type, such as 5, counts
  // as empty.
  const Case cases[] = {
      {{{"host", "https://a.example"}, {"appId", "id"}, {"authorizationKey", secret}},
       {},
       {"https://a.example", "id", "", ""}},
      {{{"host", "http://a.example"}}, {}, {"", "", "", ""}},
      {{{"host", "https://a.example/api"}}, {}, {"", "", "", ""}},
      {{{"host", "https://a.example"}, {"appId", "file"}},
       {{"SWERVESHOT_ANALYTICS_APP_ID", "env"},
        {"SWERVESHOT_ANALYTICS_HOST", "http://127.0.0.1:8080"},
        {"SWERVESHOT_REMOTE_CONFIG_URL", "https://c.example/config.json"}},
       {"http://127.0.0.1:8080", "env", "", "https://c.example/config.json"}},
      {{{"appId", "a\nb"}, {"authorizationKey", 5}}, {}, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    storage.WriteFile(TolvekPlatformSettings::kFileName, c.file.dump());
    // The returned pointer refers to text held by the case itself, which outlives the call.
    auto settings = TolvekPlatformSettings::Load(storage, [&](const char* name) -> const char* {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    });
    ASSERT_TRUE(settings) << c.file;
    EXPECT_EQ(settings->host, c.expected.host) << c.file;
    EXPECT_EQ(settings->appId, c.expected.appId) << c.file;
    EXPECT_EQ(settings->authorizationKey, c.expected.authorizationKey) << c.file;
    EXPECT_EQ(settings->remoteConfigUrl, c.expected.remoteConfigUrl) << c.file;
  }
  EXPECT_FALSE(LogsContaining("authorizationKey holds a line break").empty());
  EXPECT_FALSE(LogsContaining("host must be an https address").empty());
  engine::publisher::MemoryKitStorage empty;
  // With neither a file nor environment values there are no settings at all, as opposed to
  // settings with empty fields.
  EXPECT_FALSE(TolvekPlatformSettings::Load(empty, [](const char*) { return nullptr; }));
}

TEST_F(PlatformTest, TheKitStartsFromTheCacheAndFetchesTheConfiguredCopy) {
  LoopbackHttpServer server;
  server.SetBody(R"({"v0_rate_us": 7})");
  storage.WriteFile(PublisherKit::kRemoteConfigFile, R"({"v0_rate_us": 3})");
  std::string url = server.BaseUrl() + "/config.json";
  // The lookup returns a pointer into url, so that string has to stay alive while the kit starts.
  TolvekCore::Utility::StartPublisherKit(storage, http, [&](const char* name) -> const char* {
    return std::string_view(name) == "SWERVESHOT_REMOTE_CONFIG_URL" ? url.c_str() : nullptr;
  });
  // No frame has run yet, so the answer can only come from the cached copy: 3, not the server's 7.
  EXPECT_EQ(TolvekCore::PublisherEvents::ReviewShowLevelNumber(), 3);
  // The fetched text replaces the stored file, which makes it the cache for the next start.
  ASSERT_TRUE(FramesUntil(
      [&] { return storage.ReadFile(PublisherKit::kRemoteConfigFile) == R"({"v0_rate_us": 7})"; }));
  EXPECT_EQ(server.Requests()[0].path, "/config.json");
}

class LevelReportTest : public StudioFixture {
 protected:
  // Flattens each kit event to text such as "level started 5", so that a test can compare kind,
  // level and order in one go.
  std::vector<std::string> KitEvents() const {
    std::vector<std::string> out;
    for (const auto& e : PublisherKit::Shared().LevelEvents()) {
      out.push_back(std::string(engine::publisher::LevelEventName(e.kind)) + " " +
                    std::to_string(e.levelIndex));
    }
    return out;
  }
  void SetUp() override {
    StudioFixture::SetUp();
    manager = world.CreateObject("Publisher")
                  ->AddComponent<TolvekCore::Managers::PublisherEventManager>();
    // The source reads the member at each call, so a test can move the saved level after set-up.
    manager->SetLevelNumberSource([this] { return saved; });
  }
  // The saved number counts completed levels, so 4 is reported as level 5.
  std::optional<int32_t> saved = 4;
  TolvekCore::Managers::PublisherEventManager* manager = nullptr;
};

TEST_F(LevelReportTest, EachStartedLevelClosesWithExactlyOneReport) {
  manager->LevelStarted();
  manager->LevelStarted();  // a restart without a result keeps the level open
  manager->LevelWinCase();
  // The level was closed by the win above, so neither a second win nor a late failure may add a
  // report.
  manager->LevelWinCase();
  manager->LevelFailCase();
  saved = 5;
  manager->LevelStarted();
  manager->LevelFailCase();
  manager->LevelWinCase();
  // Eight calls leave four events, one start and one result for each level, with the saved 4 and 5
  // reported as 5 and 6.
  EXPECT_EQ(KitEvents(), (std::vector<std::string>{"level started 5", "level completed 5",
                                                   "level started 6", "level failed 6"}));
  EXPECT_EQ(storage.GetInt("CURRENT_LEVEL"), 6);
}

TEST_F(LevelReportTest, WithoutAGameManagerOnlyTheOpenFlagChanges) {
  // An empty function stands for having no game manager. The open flag must still follow starts
  // and results, but with no level number to give, nothing is reported or stored.
  manager->SetLevelNumberSource({});  // no source: no saved level number
  manager->LevelStarted();
  EXPECT_TRUE(manager->IsLevelStarted());
  manager->LevelWinCase();
  EXPECT_FALSE(manager->IsLevelStarted());
  EXPECT_TRUE(KitEvents().empty());
  EXPECT_FALSE(storage.GetInt("CURRENT_LEVEL"));
}

TEST(OpenURL, HandsWebAddressesToTheHost) {
  std::vector<std::string> opened;
  engine::net::SetUrlOpenHandler([&](const std::string& url) { opened.push_back(url); });
  engine::World world;
  auto* button = world.CreateObject("Button")->AddComponent<TolvekCore::Utility::OpenURL>();
  // Only the first address may get through: the next two do not use a web scheme, and the last
  // holds a line break.
  for (const char* url : {"https://studio.example/privacy", "file:///etc/passwd",
                          "javascript:alert(1)", "https://a.example/\r\nx"}) {
    button->url = url;
    button->Open();
  }
  // The handler is shared by the process and refers to the local list, so it has to be removed
  // before the test returns.
  engine::net::SetUrlOpenHandler({});
  EXPECT_EQ(opened, (std::vector<std::string>{"https://studio.example/privacy"}));
}

}  // namespace
}  // namespace analytics_test
