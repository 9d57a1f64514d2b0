/*
 * Checks how a parsed JSON document answers typed lookups: a getter hands back a stored value of a
 * fitting type and otherwise the caller's default. Three tests ask one shared sample, parsed on
 * first use and then just read, while the last parses unusable texts of its own and expects a
 * cleared validity flag and an empty result.
 */
#include "engine/publisher/RemoteConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::publisher {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();

const RemoteConfig& Sample() {
  static const RemoteConfig config = RemoteConfig::Parse(R"({
    "int": 7, "negative": -3, "integral_float": 5.0, "fraction": 2.5,
    "huge": 1e30, "minus_huge": -1e30, "beyond_long": 18446744073709551615,
    "big": 4294967296, "minus_big": -4294967296, "beyond_float": 1e300,
    "text": "hello", "true": true, "null": null, "list": [1], "object": {"a": 1}
  })");
  return config;
}

TEST(RemoteConfig, IntegersSaturateAndRefuseOtherTypes) {
  struct Case {
    const char* key;
    int32_t asInt;
    int64_t asLong;
  };
  // The default -1 marks a refusal: 2.5 is refused because it has a fraction, yet 5.0 reads as 5.
  // Numbers out of range clamp instead, so 4294967296, which is 2^32, gives the int maximum but
  // passes unchanged as a long.
  const Case cases[] = {
      {"int", 7, 7},
      {"negative", -3, -3},
      {"integral_float", 5, 5},
      {"fraction", -1, -1},
      {"huge", kIntMax, kLongMax},
      {"minus_huge", kIntMin, kLongMin},
      {"beyond_long", kIntMax, kLongMax},
      {"big", kIntMax, 4294967296},
      {"minus_big", kIntMin, -4294967296},
      {"beyond_float", kIntMax, kLongMax},
      {"text", -1, -1},
      {"true", -1, -1},
      {"null", -1, -1},
      {"list", -1, -1},
      {"object", -1, -1},
      {"absent", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sample().GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(Sample().GetLong(c.key, -1), c.asLong) << c.key;
  }
}

TEST(RemoteConfig, FloatsMustBeFiniteNumbers) {
  struct Case {
    const char* key;
    float expected;
  };
  const Case cases[] = {
      {"int", 7.0f},
      {"fraction", 2.5f},
      {"huge", 1e30f},
      // Beyond the float range the value is not finite as a float.
      {"beyond_float", -1.0f},
      {"text", -1.0f},
      {"true", -1.0f},
      {"null", -1.0f},
      {"absent", -1.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(Sample().GetFloat(c.key, -1.0f), c.expected) << c.key;
  // NaN does not equal itself, so this case cannot sit in the table above, which compares with
  // EXPECT_EQ.
  EXPECT_TRUE(std::isnan(Sample().GetFloat("absent", NAN))) << "the default is the caller's";
}

TEST(RemoteConfig, StringsAndBoolsOnlyFromTheirOwnType) {
  EXPECT_EQ(Sample().GetString("text", "d"), "hello");
  EXPECT_EQ(Sample().GetString("int", "d"), "d");
  EXPECT_EQ(Sample().GetString("null", "d"), "d");
  EXPECT_TRUE(Sample().GetBool("true", false));
  EXPECT_FALSE(Sample().GetBool("int", false));
  // A default of true shows that a refusal returns what the caller passed, not a fixed false.
  EXPECT_TRUE(Sample().GetBool("text", true));
}

TEST(RemoteConfig, AnythingButAnObjectIsEmpty) {
  for (const char* text : {"", "[1,2]", "42", "{\"a\":", "null"}) {
    // Starts as true so that the check proves Parse cleared it.
    bool valid = true;
    RemoteConfig config = RemoteConfig::Parse(text, &valid);
    EXPECT_FALSE(valid) << text;
    EXPECT_EQ(config.Count(), 0u);
  }
}

}  // namespace
}  // namespace engine::publisher
