/*
 * Checks how remote configuration turns into typed values and how level numbers are mapped to
 * random loops from them. The fixture writes a JSON text into in-memory storage and starts the
 * shared kit on it, after which the getters and RemoteKeys are asked for results. Answers are
 * remembered for the whole process, so the kit and that memory are both reset around each
 * configuration. The last test stands apart and covers the limit on event parameters, with errors
 * caught through a log sink.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/publisher/PublisherKit.h"
#include "game/analytics/PublisherExtension.h"
#include "game/analytics/RemoteKeys.h"
#include "game/analytics/TolvekParams.h"

namespace {

using TolvekCore::PublisherExtension;
using TolvekGame::Keys::RemoteKeys;

// A process whose remote configuration is `json`.
class RemoteValuesTest : public ::testing::Test {
 protected:
  // The file must be in storage before Start, and the remembered answers must go too, or a second
  // call in one test would still see values of the earlier configuration.
  void StartWith(const char* json) {
    engine::publisher::PublisherKit::Shared().Reset();
    PublisherExtension::ClearForNewSession();
    storage.WriteFile(engine::publisher::PublisherKit::kRemoteConfigFile, json);
    engine::publisher::PublisherKit::Shared().Start(storage);
  }
  void TearDown() override {
    engine::publisher::PublisherKit::Shared().Reset();
    PublisherExtension::ClearForNewSession();
  }
  engine::publisher::MemoryKitStorage storage;
};

TEST_F(RemoteValuesTest, TheFirstAnswerForAKeyIsKeptForTheProcess) {
  StartWith("{}");
  EXPECT_EQ(PublisherExtension::GetRemoteInt("v0_random_start_level", 21), 21);
  // The key is absent, so the first call returns its default 21. That default is now the
  // remembered answer, and the later default 99 has no effect.
  EXPECT_EQ(PublisherExtension::GetRemoteInt("v0_random_start_level", 99), 21);
  EXPECT_TRUE(PublisherExtension::GetRemoteBool("", true));
  EXPECT_FALSE(PublisherExtension::GetRemoteBool("", false)) << "an empty key is never cached";
  // Each type has its own memory.
  EXPECT_EQ(PublisherExtension::GetRemoteLong("v0_random_start_level", 7), 7);
}

TEST_F(RemoteValuesTest, GettersApplyTheDefaultToAbsentOrUnusableValues) {
  StartWith(R"({"text": "on", "int": 12, "float": 0.25, "flag": false, "huge": 1e300,
                "long": 9000000000, "nan_like": "NaN"})");
  // One row gives the expected result of all five getters for one key. The defaults used below,
  // "d", -1 and true, do not occur as values in the JSON, so a default cannot be mistaken for a
  // value that was read.
  struct Case {
    const char* key;
    std::string asString;
    float asFloat;
    int32_t asInt;
    int64_t asLong;
    bool asBool;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Strings are not parsed as numbers, and numbers are not turned into strings or bools. A
  // fraction such as 0.25 is unusable as an integer, while a whole number too large for the type
  // is clamped: 9000000000 becomes kMax as int but stays exact as long. A float does not clamp, so
  // 1e300 gives the default.
  const Case cases[] = {
      {"absent", "d", -1.0f, -1, -1, true},
      {"text", "on", -1.0f, -1, -1, true},
      {"int", "d", 12.0f, 12, 12, true},
      {"float", "d", 0.25f, -1, -1, true},
      {"flag", "d", -1.0f, -1, -1, false},
      {"huge", "d", -1.0f, kMax, std::numeric_limits<int64_t>::max(), true},
      {"long", "d", 9e9f, kMax, 9000000000, true},
      {"nan_like", "NaN", -1.0f, -1, -1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PublisherExtension::GetRemoteString(c.key, "d"), c.asString) << c.key;
    EXPECT_EQ(PublisherExtension::GetRemoteFloat(c.key, -1.0f), c.asFloat) << c.key;
    EXPECT_EQ(PublisherExtension::GetRemoteInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(PublisherExtension::GetRemoteLong(c.key, -1), c.asLong) << c.key;
    EXPECT_EQ(PublisherExtension::GetRemoteBool(c.key, true), c.asBool) << c.key;
  }
  // A fresh key is needed because "absent" already has -1 remembered as its float. NaN differs
  // from itself, hence isnan and not EXPECT_EQ.
  EXPECT_TRUE(std::isnan(PublisherExtension::GetRemoteFloat("absent_nan", NAN)));
}

TEST_F(RemoteValuesTest, RandomLoopLevels) {
  struct Case {
    const char* config;
    int32_t shownLevel;
    bool isRandom;
    int32_t diff;
    int32_t loop;
  };
  // Random levels start at shown level 21 and loop every 5 unless configured. Shown level 26 gives
  // diff 26 - 21 = 5 and loop 5 / 5 + 1 = 2. A loop length of zero or less keeps the loop at 1,
  // and a string or fraction falls back to the default. A start of -1e30 clamps to the lowest int,
  // so the diff is held at the highest one.
  const Case cases[] = {
      {"{}", 1, false, 0, 0},
      {"{}", 20, false, 0, 0},
      {"{}", 21, true, 0, 1},
      {"{}", 25, true, 4, 1},
      {"{}", 26, true, 5, 2},
      {"{}", 31, true, 10, 3},
      {R"({"v0_random_loop_level": 0})", 30, true, 9, 1},
      {R"({"v0_random_loop_level": -5})", 40, true, 19, 1},
      {R"({"v0_random_loop_level": "5"})", 26, true, 5, 2},
      {R"({"v0_random_start_level": 2.5})", 26, true, 5, 2},
      {R"({"v0_random_start_level": -1e30})", 1, true, std::numeric_limits<int32_t>::max(),
       std::numeric_limits<int32_t>::max() / 5 + 1},
      {R"({"v0_random_start_level": 1e30})", 1000, false, 0, 0},
      {R"({"v0_random_start_level": 1, "v0_random_loop_level": 1})", 3, true, 2, 3},
  };
  for (const Case& c : cases) {
    StartWith(c.config);
    // RemoteKeys takes level numbers counted from zero, one less than the level shown to the
    // player.
    int32_t levelNumber = c.shownLevel - 1;
    SCOPED_TRACE(std::string(c.config) + " shown level " + std::to_string(c.shownLevel));
    EXPECT_EQ(RemoteKeys::IsRandomLevel(levelNumber), c.isRandom);
    EXPECT_EQ(RemoteKeys::GetRandomLevelDiff(levelNumber), c.diff);
    EXPECT_EQ(RemoteKeys::GetCurrentRandomLoopLevel(levelNumber), c.loop);
  }
  StartWith("{}");
  // The shown level would be one above the int range. Its distance from 21 is max - 20, which
  // still fits, so the loop is 2147483627 / 5 + 1 = 429496726.
  EXPECT_EQ(RemoteKeys::GetCurrentRandomLoopLevel(std::numeric_limits<int32_t>::max()),
            (std::numeric_limits<int32_t>::max() - 20) / 5 + 1)
      << "the last level number does not overflow";
}

TEST(TolvekParams, HoldsAtMostFourValuesOfEachType) {
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view message) {
    if (level == engine::LogLevel::Error) errors.emplace_back(message);
  });
  auto params = TolvekCore::TolvekParams::New();
  // Four strings fill the map, so both "e" and the second "a" are refused, which accounts for the
  // two errors expected below. Ints and doubles are held in maps of their own and are still
  // accepted.
  params.Set("a", "1").Set("b", "2").Set("c", "3").Set("d", "4").Set("e", "5").Set("a", "x");
  params.Set("n", 1).Set("x", 2.5).CustomString("custom");
  // The sink refers to the local list of errors, so it is removed before that list goes out of
  // scope.
  engine::Log::SetSink({});
  EXPECT_EQ(params.stringVals.size(), 4u);
  EXPECT_EQ(params.stringVals["a"], "1") << "a full map refuses a replacement as well";
  EXPECT_EQ(params.intVals.at("n"), 1);
  EXPECT_EQ(params.doubleVals.at("x"), 2.5);
  EXPECT_EQ(params.customData, "custom");
  EXPECT_EQ(errors, (std::vector<std::string>(
                        2, "You cannot set more than 4 string values for event parameters.")));
}

}  // namespace
