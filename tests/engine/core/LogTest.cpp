/*
 * Checks which log calls reach the sink while logging is off, and which pass the minimum level
 * once it is on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

TEST(Log, OffByDefaultExceptErrorsAndFilteredByLevel) {
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view title, std::string_view message) {
    lines.push_back(std::string(title) + ": " + std::string(message));
  });
  engine::Log::Info("Boot", "hidden");
  engine::Log::Warning("Boot", "hidden too");
  engine::Log::Error("Save", "shown");
  engine::Log::Alert("Storage", "recovered");
  engine::Log::SetEnabled(true);
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  engine::Log::Info("Boot", "filtered");
  engine::Log::Warning("Net", "kept");
  // These settings are global, so they are restored for later tests, and the sink is cleared
  // before the vector it captures goes away.
  engine::Log::SetEnabled(false);
  engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
  engine::Log::SetSink({});
  EXPECT_EQ(lines, (std::vector<std::string>{"Save: shown", "Storage: recovered", "Net: kept"}));
}

}  // namespace
