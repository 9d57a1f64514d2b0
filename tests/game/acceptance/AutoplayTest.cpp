// The autoplay bot and its per-level report, over the levels the game ships: every file the level
// manager's lists name is played, so a new level is covered as soon as it is listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/acceptance/ShippedLevels.h"
#include "tests/game/acceptance/SimRun.h"
#include "tests/game/support/TempFolder.h"

namespace {

using acceptance::ReadFile;
using acceptance::ShippedLevel;
using acceptance::ShippedLevels;
using acceptance::SimRun;
using nlohmann::json;

struct Played {
  ShippedLevel level;
  SimRun run;
  json report;  // the report's one level
};

// Plays each level once from a fresh data folder, a few processes at a time.
std::vector<std::unique_ptr<Played>> PlayEach(const game_testing::TempFolder& folder,
                                              const std::vector<ShippedLevel>& levels,
                                              const std::string& how) {
  constexpr size_t kAtOnce = 3;
  std::vector<std::unique_ptr<Played>> played;
  for (size_t first = 0; first < levels.size(); first += kAtOnce) {
    std::vector<std::future<std::unique_ptr<Played>>> running;
    for (size_t i = first; i < std::min(levels.size(), first + kAtOnce); ++i) {
      running.push_back(std::async(std::launch::async, [&, i] {
        const std::string prefix = folder.File("run" + std::to_string(i) + "-");
        std::string arguments = how;
        arguments += " --until end --report " + prefix + "report.json";
        arguments += " --level-file " + std::string(SWERVESHOT_ASSETS_DIR) + "/" + levels[i].path;
        auto p = std::make_unique<Played>(
            Played{levels[i], acceptance::RunSim(SWERVESHOT_PROGRAM, prefix, arguments), {}});
        const std::string report = ReadFile(prefix + "report.json");
        if (!report.empty()) p->report = json::parse(report)["levels"].at(0);
        return p;
      }));
    }
    for (auto& r : running) played.push_back(r.get());
  }
  return played;
}

TEST(Autoplay, WinsEveryShippedLevelTakingTheBetterDoorOfNineInTenPairs) {
  game_testing::TempFolder folder;
  const std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_GE(levels.size(), 5u);
  int pairs = 0, better = 0;
  std::string table;
  for (const auto& played : PlayEach(folder, levels, "--autoplay --max-seconds 300")) {
    const Played& p = *played;
    ASSERT_EQ(p.run.exitCode, 0) << p.level.path << "\n" << p.run.errors;
    EXPECT_EQ(p.run.summary["outcome"], "win") << p.level.path;
    ASSERT_EQ(p.report["outcome"], "win") << p.level.path;
    // The printed line says what the file says.
    ASSERT_EQ(p.run.lines.size(), 1u) << p.level.path;
    EXPECT_NE(p.run.lines[0].find("win in"), std::string::npos) << p.run.lines[0];
    pairs += p.report["pairs"].get<int>();
    better += p.report["betterDoors"].get<int>();
    table += p.run.lines[0] + "\n";
  }
  ASSERT_GT(pairs, 0);
  EXPECT_GE(better * 10, pairs * 9) << table;
}

// Going straight from the tap, the runner meets the doors where the level puts them, not where
// it pays: from the third ordered level on, the shipped levels make it fail or lose most of their
// door pairs (a level it does not win, by a fall or held at an obstacle for two minutes, loses
// all of its own).
TEST(Autoplay, ARunThatNeverSteersLosesMostDoorChoicesFromTheThirdLevelOn) {
  game_testing::TempFolder folder;
  std::vector<ShippedLevel> levels = ShippedLevels();
  std::erase_if(levels, [](const ShippedLevel& l) { return l.list == "levelList" && l.index < 2; });
  int pairs = 0, lost = 0;
  std::string table;
  for (const auto& played : PlayEach(folder, levels, "--tap --max-seconds 120")) {
    const Played& p = *played;
    ASSERT_EQ(p.run.exitCode, 0) << p.level.path << "\n" << p.run.errors;
    const int levelPairs = p.report["pairs"].get<int>();
    pairs += levelPairs;
    lost +=
        p.report["outcome"] == "win" ? levelPairs - p.report["betterDoors"].get<int>() : levelPairs;
    table += p.run.lines.at(0) + "\n";
  }
  ASSERT_GT(pairs, 0) << table;
  EXPECT_GT(lost * 2, pairs) << table;
}

// A gap over the left and middle of the road, an obstacle in the lane beside it (one that
// knocks the runner back on every run-in, so it is never got past by running into it) and a pair
// whose better door is on the left: going straight falls, the bot keeps right past the gap, goes
// round the obstacle and takes the left door.
TEST(Autoplay, SteersPastAGapAndAnObstacleIntoTheBetterDoor) {
  game_testing::TempFolder folder;
  const std::string course = " --until end --max-seconds 60 --level-file " +
                             std::string(SWERVESHOT_TESTS_DIR) +
                             "/game/acceptance/levels/Course.json --report ";
  const SimRun bot = acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File("a-"),
                                        "--autoplay" + course + folder.File("a.json"));
  ASSERT_EQ(bot.exitCode, 0) << bot.errors;
  const json played = json::parse(ReadFile(folder.File("a.json")))["levels"].at(0);
  EXPECT_EQ(played["outcome"], "win");
  EXPECT_EQ(played["doorsPassed"], 1);
  EXPECT_EQ(played["betterDoors"], 1);
  const SimRun straight = acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File("b-"),
                                             "--tap" + course + folder.File("b.json"));
  ASSERT_EQ(straight.exitCode, 0) << straight.errors;
  EXPECT_EQ(straight.summary["outcome"], "fail");
}

TEST(Autoplay, TheSameLevelPlaysTheSameWayAndItsReportMatchesTheRun) {
  game_testing::TempFolder folder;
  const std::string level = std::string(SWERVESHOT_ASSETS_DIR) + "/levels/Level3.json";
  const std::string options = "--autoplay --until end --level-file " + level + " --report ";
  const SimRun first = acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File("a-"),
                                          options + folder.File("a-report.json"));
  const SimRun second = acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File("b-"),
                                           options + folder.File("b-report.json"));
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_EQ(first.trace, second.trace);
  const json report = json::parse(ReadFile(folder.File("a-report.json")));
  EXPECT_EQ(report, json::parse(ReadFile(folder.File("b-report.json"))));
  const json& played = report["levels"].at(0);
  EXPECT_EQ(played["name"], "Level3");
  EXPECT_EQ(played["list"], "levelList");
  EXPECT_EQ(report["wins"], 1);
  // Seconds run from the first touch to the win; the doors passed are the pass events traced.
  double touched = -1.0, won = -1.0;
  for (const json& m : first.Of("message")) {
    if (m["class"] == "FirstTouchREvent") touched = m["time"].get<double>();
  }
  for (const json& e : first.Of("event")) {
    if (e["name"] == "OnLevelWinStarted") won = e["time"].get<double>();
  }
  EXPECT_NEAR(played["seconds"].get<double>(), won - touched, 1e-3);
  EXPECT_GE(played["doorsPassed"].get<int>(), played["pairs"].get<int>());
  // A report that cannot be written stops the run before it plays.
  const SimRun unwritable = acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File("c-"),
                                               options + folder.File("no-such-folder/report.json"));
  EXPECT_EQ(unwritable.exitCode >> 8, 2);
  EXPECT_NE(unwritable.errors.find("cannot write"), std::string::npos) << unwritable.errors;
  EXPECT_TRUE(unwritable.trace.empty());
}

}  // namespace
