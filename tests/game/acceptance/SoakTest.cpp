// Many levels played back to back by one simulator process from a fresh data folder: the bot
// plays every shipped level's worth twice over (forty levels at least), then a runner that never
// steers fails a course again and again and restarts it on the same saves. Along the way nothing
// is lost: every record reads whole, progress only grows, the money saved is the money held, and
// the process does not grow level by level.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/SaveRecord.h"
#include "game/flow/SaveRecords.h"
#include "tests/game/acceptance/ShippedLevels.h"
#include "tests/game/acceptance/SimProcess.h"
#include "tests/game/support/TempFolder.h"

namespace {

using nlohmann::json;
using TolvekCore::Managers::CoreSaveData;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

struct SoakRun {
  int status = -1;
  std::vector<std::string> lines;  // one a level, then the summary
  std::vector<int64_t> resident;   // resident bytes, sampled every few milliseconds
  std::string errors;
};

// Runs the simulator to its end, sampling its memory as it goes.
SoakRun Soak(const game_testing::TempFolder& folder, const std::string& name,
             std::vector<std::string> arguments) {
  const std::string out = folder.File(name + ".out");
  const std::string err = folder.File(name + ".err");
  arguments.insert(arguments.begin(), {"--data-dir", folder.File("data")});
  const pid_t pid = acceptance::StartSim(SWERVESHOT_PROGRAM, arguments, out, err);
  SoakRun run;
  if (pid <= 0) return run;
  while (waitpid(pid, &run.status, WNOHANG) != pid) {
    if (const int64_t resident = acceptance::ResidentBytes(pid); resident > 0) {
      run.resident.push_back(resident);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::istringstream lines(testing_support::ReadText(out));
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  run.errors = testing_support::ReadText(err);
  return run;
}

// Every stored file reads whole and none was found unusable on the way.
void ExpectStoredFilesWhole(const std::string& data) {
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name << " was found unusable";
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " was left behind";
    if (entry.path().extension() == ".tolvek") {
      engine::Json object;
      std::string error;
      EXPECT_TRUE(
          engine::detail::RecordTextToJson(testing_support::ReadText(entry.path()), object, &error))
          << name << ": " << error;
    }
  }
}

CoreSaveData SavedCore(const std::string& data) {
  CoreSaveData core;
  std::string error;
  EXPECT_TRUE(engine::RecordFromText(testing_support::ReadText(data + "/CoreSaveFile.tolvek"), core,
                                     &error))
      << error;
  return core;
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& line : lines) n += line.find(part) != std::string::npos;
  return n;
}

TEST(Soak, LevelAfterLevelNothingIsLostAndNothingGrows) {
  game_testing::TempFolder folder;
  const std::string data = folder.File("data");
  const int shipped = static_cast<int>(acceptance::ShippedLevels().size());
  ASSERT_GE(shipped, 5);

  // The bot: every level is won and the next one loaded, the ordered list through and then
  // random levels.
  const int botLevels = std::max(2 * shipped, 40);
  const SoakRun bot = Soak(folder, "bot",
                           {"--autoplay", "--levels", std::to_string(botLevels), "--max-seconds",
                            std::to_string(botLevels * 120), "--report", folder.File("bot.json")});
  ASSERT_TRUE(WIFEXITED(bot.status) && WEXITSTATUS(bot.status) == 0) << bot.errors;
  ASSERT_EQ(bot.lines.size(), static_cast<size_t>(botLevels) + 1) << bot.errors;
  const json summary = json::parse(bot.lines.back());
  const int wins = Count(bot.lines, ": win in");
  EXPECT_EQ(wins, botLevels);
  ExpectStoredFilesWhole(data);
  const CoreSaveData afterBot = SavedCore(data);
  EXPECT_EQ(afterBot.LevelNumber, wins);
  EXPECT_EQ(summary["core"]["LevelNumber"], afterBot.LevelNumber);
  EXPECT_DOUBLE_EQ(summary["money"].get<double>(), afterBot.Score);
  // Memory: by the second quarter of the run the process holds what it will hold; a level that
  // leaks objects, meshes or listeners grows it level by level. (The sanitizer build keeps freed
  // memory in quarantine, and checks leaks at exit instead, which fails the run above.)
  if (!kAddressSanitizer) {
    const size_t n = bot.resident.size();
    ASSERT_GE(n, 8u);
    const int64_t settled = *std::max_element(bot.resident.begin() + static_cast<long>(n / 4),
                                              bot.resident.begin() + static_cast<long>(n / 2));
    const int64_t last =
        *std::max_element(bot.resident.begin() + static_cast<long>(n * 3 / 4), bot.resident.end());
    EXPECT_LE(last, settled + settled / 5 + (16 << 20))
        << "resident " << settled << " bytes in the second quarter of the run, " << last
        << " in the last";
  }

  // A runner that never steers falls on a course with a gap and restarts it, over and over,
  // on the same saves: the restarts cost nothing that was saved.
  const SoakRun falls =
      Soak(folder, "falls",
           {"--tap", "--levels", "8", "--report", folder.File("falls.json"), "--level-file",
            std::string(SWERVESHOT_TESTS_DIR) + "/game/acceptance/levels/Course.json"});
  ASSERT_TRUE(WIFEXITED(falls.status) && WEXITSTATUS(falls.status) == 0) << falls.errors;
  ASSERT_EQ(falls.lines.size(), 9u) << falls.errors;
  EXPECT_EQ(Count(falls.lines, ": fail in"), 8);
  ExpectStoredFilesWhole(data);
  const CoreSaveData afterFalls = SavedCore(data);
  EXPECT_EQ(afterFalls.LevelNumber, afterBot.LevelNumber);
  EXPECT_EQ(afterFalls.Score, afterBot.Score);
  EXPECT_DOUBLE_EQ(json::parse(falls.lines.back())["money"].get<double>(), afterFalls.Score);
}

}  // namespace
