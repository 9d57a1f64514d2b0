#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonLimits.h"

namespace {

std::string Nested(int depth) {
  return std::string(static_cast<size_t>(depth), '[') +
         std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonLimits, DepthCountsBracketsOutsideStringsUpToTheLimitAndSizeUpToItsBytes) {
  const engine::JsonLimits limits{16, 3};
  struct Case {
    std::string text;
    bool within;
  };
  const Case cases[] = {
      {Nested(3), true},
      {Nested(4), false},
      {R"({"a":[{}]})", true},
      {R"({"a":[{"b":[]}]})", false},
      {R"(["[[[[[["])", true},        // brackets inside a string do not count
      {R"(["\"[[[[", 1])", true},     // nor after an escaped quote inside it
      {std::string(16, ' '), true},   // at the size limit
      {std::string(17, ' '), false},  // one past it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::CheckJsonLimits(c.text, limits).empty(), c.within) << c.text;
  }
  EXPECT_EQ(engine::CheckJsonLimits(Nested(4), limits), "nested deeper than 3 levels");
  EXPECT_EQ(engine::CheckJsonLimits(std::string(17, ' '), limits), "larger than 16 bytes");
  EXPECT_TRUE(engine::CheckJsonLimits(std::string(1000, ' '), {0, 3}).empty());
}

}  // namespace
