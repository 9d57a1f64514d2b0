/*
 * Plays whole runs of the simulator as a child process and checks what they leave behind: exit
 * code, trace, summary, standard error and the saved files. A test gives command-line options, and
 * sometimes an input script, level file or damaged save prepared beforehand, then filters the
 * parsed trace by type and compares order, times and counts. Runs within one test share a data
 * folder, so a second run continues from the first one's saves unless the test deletes that folder
 * in between. Times in the trace are simulated seconds, and the frame counts used here work out at
 * 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/acceptance/SimRun.h"
#include "tests/game/support/TempFolder.h"

using nlohmann::json;

namespace {

using acceptance::ReadFile;
using acceptance::SimRun;

// Each search resumes one character after the last match, so overlapping matches count too: "aa"
// occurs twice in "aaa". The tests use it to prove that a message appears exactly once, which a
// plain find cannot show.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// GoogleTest builds a new fixture object for each test, so each test begins with a temporary
// folder of its own and no saves from another test.
class Simulator : public ::testing::Test {
 protected:
  game_testing::TempFolder folder;

  // The prefix is the same for each call, so runs in one test use the same data folder and the
  // same trace and error paths. Results are parsed into the returned SimRun before the call ends,
  // so a later run does not alter an earlier result. The exit code is the raw status from pclose
  // and should only be compared with zero.
  SimRun Sim(const std::string& arguments) {
    return acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File(""), arguments);
  }

  // The name is fixed, so a second call in the same test replaces the first script. The temporary
  // stream closes before the path is returned, and the whole text is therefore on disk when the
  // simulator starts.
  std::string WriteScript(const std::string& text) {
    std::string path = folder.File("input.jsonl");
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Saved records start with a three-byte UTF-8 byte order mark, which is checked and then cut off
  // before parsing. The check does not stop the test, and a file shorter than three bytes makes
  // the second substr throw.
  json CoreFile() {
    std::string text = ReadFile(folder.File("data/CoreSaveFile.tolvek"));
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    return json::parse(text.substr(3));
  }
};

// Two rounds of a tap followed by the N key: press and release at frames 2 and 3 with N at 30,
// then 100 and 101 with N at 130. Both levels are won by the key, so the result does not depend on
// how they play.
TEST_F(Simulator, BootTapDevelopmentWinAndNext) {
  const std::string script = WriteScript(R"({"frame": 2, "type": "down", "x": 540, "y": 1500})"
                                         "\n"
                                         R"({"frame": 3, "type": "up", "x": 540, "y": 1500})"
                                         "\n"
                                         R"({"frame": 30, "type": "key", "key": "N"})"
                                         "\n"
                                         R"({"frame": 100, "type": "down", "x": 540, "y": 1500})"
                                         "\n"
                                         R"({"frame": 101, "type": "up", "x": 540, "y": 1500})"
                                         "\n"
                                         R"({"frame": 130, "type": "key", "key": "N"})"
                                         "\n");
  SimRun run = Sim("--input " + script + " --levels 2");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Levels(), (std::vector<std::string>{"levelList 0", "levelList 1"}));

  std::vector<std::string> states;
  for (const json& line : run.Of("state")) {
    states.push_back(line["from"].get<std::string>() + ">" + line["to"].get<std::string>());
  }
  // There are two wins but only one InGame>Init, because that change belongs to the loading of a
  // next level. The run ends with the second win, which is why the summary's state further down is
  // still InGame.
  EXPECT_EQ(states, (std::vector<std::string>{"GameStarted>Init", "Init>InGame", "InGame>Init",
                                              "Init>InGame"}));
  std::vector<json> messages = run.Of("message");
  // The frame of the second load marks where the first level's messages end. If only one level was
  // loaded, at(1) throws and the test fails here instead of reading past the end.
  const int secondLoad = run.Of("level").at(1)["frame"].get<int>();
  // The level's own messages (the experience bar and the shop post theirs in between).
  std::vector<std::string> firstLevel;
  for (const json& m : messages) {
    const std::string name = m["class"];
    // Calling rfind with position 0 can only match at the start, so this is a prefix test. It
    // keeps new kinds of messages from other systems from breaking the exact order checked below.
    const bool levels =
        name.rfind("Level", 0) == 0 || name == "FirstTouchREvent" || name.rfind("Bonus", 0) == 0;
    if (m["frame"].get<int>() < secondLoad && levels) firstLevel.push_back(name);
  }
  EXPECT_EQ(firstLevel, (std::vector<std::string>{"LevelAwakeREvent", "LevelPreStartedREvent",
                                                  "LevelStartedREvent", "FirstTouchREvent",
                                                  "BonusEndREvent", "LevelCompletedREvent"}));
  EXPECT_EQ(run.summary["outcome"], "win");
  EXPECT_EQ(run.summary["core"]["LevelNumber"], 2);
  EXPECT_EQ(run.summary["core"]["LevelIndex"], 2);
  EXPECT_EQ(run.summary["state"], "InGame");
}

// Winning each level after half a second makes 30 levels quick to pass, so this checks the order
// of the lists and what is saved, not the levels' own play.
TEST_F(Simulator, ThirtyLevelsWalkTheOrderedListThenLoopTheRandomOne) {
  SimRun run = Sim("--tap --win-after 0.5 --levels 30");
  ASSERT_EQ(run.exitCode, 0);
  // The 20 ordered levels, the 8 random ones, then the random list again from its start.
  std::vector<std::string> walked;
  for (int i = 0; i < 20; ++i) walked.push_back("levelList " + std::to_string(i));
  // The remainder brings the walk back to the start of the list: i from 0 to 7 covers the eight
  // random levels, then 8 and 9 give indexes 0 and 1 again.
  for (int i = 0; i < 10; ++i) walked.push_back("randomLevelList " + std::to_string(i % 8));
  EXPECT_EQ(run.Levels(), walked);
  EXPECT_EQ(run.summary["levelsEnded"], 30);
  // The first level guarantees the money for a first purchase.
  json expected = {{"LevelNumber", 30},          {"LevelIndex", 2},
                   {"IsRandom", true},           {"HighDistance", 0.0},
                   {"LevelEndCompleteCount", 0}, {"Score", 100.0}};
  // LevelNumber counts all 30 wins, while LevelIndex is a place in the current list. The last
  // level played was random index 1, so the saved index is the next one, 2. The whole record is
  // compared, so a field added to it must be added here too.
  EXPECT_EQ(run.summary["core"], expected);
  EXPECT_EQ(CoreFile(), expected);
  // The last save line in the trace is what the file holds.
  json lastCoreSave;
  // Saves come in trace order and each match overwrites the one before, which leaves the last core
  // save. If there was none, the value stays null and the comparison fails.
  for (const json& save : run.Of("save")) {
    if (save["path"] == "/CoreSaveFile.tolvek") lastCoreSave = save["record"];
  }
  EXPECT_EQ(lastCoreSave, expected);
}

// The first run wins indexes 0 and 1 and leaves its saves in the shared data folder. The second
// must therefore begin at index 2, and its single win raises LevelNumber from 2 to 3.
TEST_F(Simulator, TheSavedLevelIsPlayedAfterARestart) {
  ASSERT_EQ(Sim("--tap --win-after 0.5 --levels 2").exitCode, 0);
  SimRun second = Sim("--tap --win-after 0.5 --until win");
  ASSERT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.Levels(), std::vector<std::string>{"levelList 2"});
  EXPECT_EQ(second.summary["core"]["LevelNumber"], 3);
  EXPECT_EQ(second.summary["core"]["IsRandom"], false);
}

// The save is JSON cut off after a key, as a half-written file would be. The boot must start from
// level 0, keep the damaged text under another name and later write a new, readable save.
TEST_F(Simulator, ACorruptCoreFileDoesNotStopTheBoot) {
  std::filesystem::create_directories(folder.File("data"));
  std::ofstream(folder.File("data/CoreSaveFile.tolvek"), std::ios::binary) << "{\"LevelIndex\":";
  SimRun run = Sim("--tap --win-after 0.5 --until win");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Levels(), std::vector<std::string>{"levelList 0"});
  bool movedAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File("data"))) {
    // Only the start of the name is compared, since what follows "corrupt-" is not fixed here. The
    // content must equal the damaged text exactly, which shows the file was kept and not replaced.
    if (entry.path().filename().string().rfind("CoreSaveFile.tolvek.corrupt-", 0) == 0) {
      movedAside = ReadFile(entry.path().string()) == "{\"LevelIndex\":";
    }
  }
  EXPECT_TRUE(movedAside);
  // The value 1 comes from the win in this run, so a new core file was written in the place of the
  // one moved aside.
  EXPECT_EQ(CoreFile()["LevelNumber"], 1);
}

TEST_F(Simulator, SameOptionsGiveTheSameRun) {
  SimRun first = Sim("--level 1 --tap --win-after 0.25 --levels 3 --seed 9");
  // Without this the second run would continue from the levels the first one saved, and the two
  // could not match. The comparison takes in the full trace with its times, so anything that
  // varies between runs, such as a clock reading, would fail it if it were traced.
  std::filesystem::remove_all(folder.File("data"));
  SimRun second = Sim("--level 1 --tap --win-after 0.25 --levels 3 --seed 9");
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.Levels().front(), "levelList 1");
  EXPECT_EQ(first.trace, second.trace);
  EXPECT_EQ(first.summary, second.summary);
}

// With no tap the level is loaded but not started, so the state stays at Init and the run ends
// only through its limit of 90 frames.
TEST_F(Simulator, WithoutInputNothingEndsBeforeTheFrameLimit) {
  SimRun run = Sim("--frames 90");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.summary["outcome"], "none");
  EXPECT_EQ(run.summary["frames"], 90);
  EXPECT_EQ(run.summary["state"], "Init");
}

TEST_F(Simulator, TheIntroReachesTheGameScene) {
  SimRun run = Sim("--intro --tap --win-after 0.5 --until win");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Levels(), std::vector<std::string>{"levelList 0"});
  // Logo 2 s, then the loading scene's 5 s.
  EXPECT_GE(run.Of("level").front()["time"].get<double>(), 7.0);
  EXPECT_EQ(run.summary["outcome"], "win");
}

// A level given as a file is reported as index 0 of levelList each time, so three wins show the
// same entry three times instead of moving on to the shipped levels.
TEST_F(Simulator, ALevelFileIsPlayedOverAndOver) {
  const std::string level = folder.File("Designed.json");
  std::ofstream(level) << R"({ "name": "Designed", "components": [ { "type": "Level" } ] })";
  SimRun run = Sim("--level-file " + level + " --tap --win-after 0.5 --levels 3");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Levels(), (std::vector<std::string>{"levelList 0", "levelList 0", "levelList 0"}));
  EXPECT_NE(Sim("--level-file " + folder.File("missing.json")).exitCode, 0);
}

TEST_F(Simulator, BadOptionsFail) {
  EXPECT_NE(Sim("--until sometimes").exitCode, 0);
  EXPECT_NE(Sim("--bogus").exitCode, 0);
  EXPECT_NE(Sim("--assets " + folder.File("no-assets-here")).exitCode, 0);
  std::ofstream(folder.File("plain-file")) << "x";
  EXPECT_NE(Sim("--input " + folder.File("data")).exitCode, 0);  // a folder is no script
  // Sim already passes a --data-dir, so the option appears twice here and the later one has to
  // take effect. It names an ordinary file, where no folder can be made, and the error must say
  // that the data folder is the trouble.
  SimRun plainData = Sim("--data-dir " + folder.File("plain-file") + " --frames 5");
  EXPECT_NE(plainData.exitCode, 0);
  EXPECT_NE(plainData.errors.find("data folder"), std::string::npos) << plainData.errors;
}

TEST_F(Simulator, ABadLevelFileStopsAtOnceWithOneMessage) {
  // 300 arrays, one inside another, form valid JSON, so the refusal has to come from a limit on
  // depth and not from a syntax error. The string is a named local because the table below keeps
  // only a pointer into it.
  const std::string deep =
      R"({"name": "L", "children": )" + std::string(300, '[') + std::string(300, ']') + "}";
  struct Case {
    const char* level;
    const char* says;
  };
  const Case cases[] = {
      {R"({"name": "L", "components": [{"type": "NoSuchComponent"}]})", "NoSuchComponent"},
      {R"({"name": "L", "components": [{"type": "Level", "noSuchField": 1}]})", "noSuchField"},
      {R"({"name": "L", "components": [{"type": "Level", "moneyValue": "lots"}]})", "moneyValue"},
      {R"({"name": "L", "children": [{"template": "levels/none.json"}]})", "levels/none.json"},
      {R"([{"name": "L"}])", "one object"},
      {deep.c_str(), "nested deeper"},
  };
  for (const Case& c : cases) {
    const std::string level = folder.File("Bad.json");
    std::ofstream(level, std::ios::binary) << c.level;
    // Three levels are asked for, so a loader that tried again for each level would repeat its
    // message. The count of exactly one shows that the run stopped at the first failure.
    SimRun run = Sim("--level-file " + level + " --tap --win-after 0.5 --levels 3");
    EXPECT_NE(run.exitCode, 0) << c.level;
    EXPECT_EQ(Occurrences(run.errors, c.says), 1u) << c.level << "\n" << run.errors;
  }
  SimRun missing = Sim("--level-file " + folder.File("missing.json"));
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_NE(missing.errors.find("no such file"), std::string::npos) << missing.errors;
}

// Both saved files are broken JSON, one an unfinished object and the other an unfinished array.
// Neither stops the run, but each must give one warning in the trace and one on standard error.
TEST_F(Simulator, RecoveredSavesAreAnnouncedOnStandardErrorAndInTheTrace) {
  std::filesystem::create_directories(folder.File("data"));
  std::ofstream(folder.File("data/CoreSaveFile.tolvek"), std::ios::binary) << "{\"LevelIndex\":";
  std::ofstream(folder.File("data/preferences.json"), std::ios::binary) << "[";
  SimRun run = Sim("--frames 5");
  ASSERT_EQ(run.exitCode, 0);
  std::vector<std::string> traced;
  for (const json& line : run.Of("warning")) traced.push_back(line["message"]);
  // The size is asserted, not merely expected, because the next lines index both entries. Their
  // order matters as well: the preferences are reported before the core save.
  ASSERT_EQ(traced.size(), 2u) << run.errors;
  EXPECT_NE(traced[0].find("preferences.json is unusable"), std::string::npos) << traced[0];
  EXPECT_NE(traced[1].find("CoreSaveFile.tolvek is unusable"), std::string::npos) << traced[1];
  EXPECT_EQ(Occurrences(run.errors, "is unusable"), 2u) << run.errors;
}

// 2147483647 is the largest value of a 32-bit int, so adding one after the win would overflow. The
// saved index must stay at that value instead of turning negative.
TEST_F(Simulator, TheLastLevelIndexHoldsInsteadOfWrapping) {
  SimRun run = Sim("--level 2147483647 --tap --win-after 0.25 --until win");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(CoreFile()["LevelIndex"], 2147483647);
}

TEST_F(Simulator, TheLevelStartIsReportedBeforeTheLevelAwakeMessage) {
  SimRun run = Sim("--frames 5");
  ASSERT_EQ(run.exitCode, 0);
  std::vector<std::string> order;
  // The full trace is walked because Of returns one type at a time, which would lose the order
  // between the two kinds of line. The exact comparison also proves that each of them occurs once.
  for (const json& line : run.trace) {
    if (line["type"] == "publisher" ||
        (line["type"] == "message" && line["class"] == "LevelAwakeREvent")) {
      order.push_back(line["type"]);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"publisher", "message"}));
}

}  // namespace

namespace {

std::string InputLevel(const std::string& name) {
  return std::string(SWERVESHOT_TESTS_DIR) + "/game/input/levels/" + name;
}

TEST_F(Simulator, ARecordedDragSteersTheRunnerTheSameWayOnEveryRun) {
  // The first press starts the level; the drag moves 200 pixels right: 2 units on the road.
  std::string script = "{\"frame\": 10, \"type\": \"down\", \"x\": 540, \"y\": 1500}\n";
  // Twenty moves of 10 pixels take the pointer from 540 to 740: frame 11 gives 550 and frame 30
  // gives 740. The release at frame 40 is at the same x, so it adds no movement.
  for (int frame = 11; frame <= 30; ++frame) {
    script += "{\"frame\": " + std::to_string(frame) +
              ", \"type\": \"move\", \"x\": " + std::to_string(540 + 10 * (frame - 10)) +
              ", \"y\": 1500}\n";
  }
  script += "{\"frame\": 40, \"type\": \"up\", \"x\": 740, \"y\": 1500}\n";
  const std::string path = WriteScript(script);
  const std::string options =
      "--level-file " + InputLevel("StraightRoad.json") + " --frames 130 --input " + path;
  SimRun first = Sim(options);
  // The saves are removed so that both runs start alike. Otherwise the second could differ because
  // of what the first stored, not because of the steering.
  std::filesystem::remove_all(folder.File("data"));
  SimRun second = Sim(options);
  ASSERT_EQ(first.exitCode, 0);
  const json& player = first.summary["player"];
  // The road's width of 7 is cut into 100 steps of 0.07. An offset of 2 lies 5.5 from the left
  // edge, which is 78.57 steps. Step 78 is used, and -3.5 + 78 * 0.07 = 1.96, not the full 2.
  EXPECT_NEAR(player["model"][0].get<double>(), 1.96, 1e-5);     // sample 78 of 100 across +-3.5
  // The press at frame 10 leaves 120 of the 130 frames for running, which is the 2 s. One frame
  // covers about 0.17 units, so the tolerance allows for a difference of one frame.
  EXPECT_NEAR(player["position"][2].get<double>(), 20.0, 0.25);  // 2 s at speed 10
  EXPECT_EQ(first.summary, second.summary);
  EXPECT_EQ(first.trace, second.trace);
}

TEST_F(Simulator, ARoadGapFailsTheLevelOnce) {
  SimRun run = Sim("--level-file " + InputLevel("GapRoad.json") + " --tap --until fail");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.summary["outcome"], "fail");
  EXPECT_EQ(run.summary["levelsEnded"], 1);
  EXPECT_EQ(run.summary["state"], "Finished");
  // The runner must have dropped below the road's height when the level fails, which shows that
  // the gap caused it.
  EXPECT_LT(run.summary["player"]["position"][1].get<double>(), -0.9);
  int fails = 0;
  // The comparison adds 1 when true and 0 when false. A runner that goes on falling could report
  // the failure again on later frames, so the count must be exactly one.
  for (const json& line : run.Of("event")) fails += line["name"] == "OnLevelFailStarted";
  EXPECT_EQ(fails, 1);
}

TEST_F(Simulator, TheTapeWeaponFiresOnItsRhythmAndAPickedUpPowerReachesABullet) {
  // 720 frames are 12 seconds, long enough for at least ten shots at one a second and for the
  // picked-up power to become ready.
  SimRun run = Sim("--tap --frames 720 --level-file " + std::string(SWERVESHOT_TESTS_DIR) +
                   "/game/weapon/levels/PowerRun.json");
  ASSERT_EQ(run.exitCode, 0);
  std::vector<double> shots;
  int collected = 0;
  std::vector<double> powered;
  for (const json& line : run.Of("message")) {
    if (line["class"] == "TapeWeaponShootREvent") shots.push_back(line["time"].get<double>());
    if (line["class"] == "BulletPowerCollectedREvent") ++collected;
    if (line["class"] == "BulletPowerShapeChangedREvent") {
      powered.push_back(line["time"].get<double>());
    }
  }
  // One shot a second from the first tap, in order.
  ASSERT_GE(shots.size(), 10u);
  // One frame lasts about 0.017 s, so a shot may land one frame early or late but not two.
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 1.0, 0.02);
  // The pickup 12 units ahead is run through once; its card is ready 6 s later and the next
  // shot takes the power.
  EXPECT_EQ(collected, 1);
  ASSERT_EQ(powered.size(), 1u);
  // The wait is measured from the first shot, which comes before the pickup is reached. The time
  // spent running there is extra, so 6 s is a lower bound and not the expected moment.
  EXPECT_GT(powered[0], shots.front() + 6.0);
}

}  // namespace

// The runner keeps straight into the bonus area and is stopped by a column of the first wall.
TEST_F(Simulator, ARunStoppedAtABonusWallWinsOnceASecondLater) {
  // --until win ends the run at the win, and --max-seconds bounds a run in which the win never
  // comes. The level file's own walls decide the result, since no --win-after is given.
  const SimRun run = Sim("--seed 3 --tap --until win --max-seconds 40 --level-file " +
                         std::string(SWERVESHOT_TESTS_DIR) + "/game/levelend/levels/BonusRun.json");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.summary["outcome"], "win");
  std::vector<double> bonusAt, finishedAt;
  for (const json& line : run.Of("state")) {
    if (line["to"] == "Bonus") bonusAt.push_back(line["time"].get<double>());
    if (line["to"] == "Finished") finishedAt.push_back(line["time"].get<double>());
  }
  // These assertions guard the [0] reads below and are part of the check as well: a second entry
  // into Bonus or Finished would mean that the level ended twice.
  ASSERT_EQ(bonusAt.size(), 1u);
  ASSERT_EQ(finishedAt.size(), 1u);
  std::vector<double> bonusEnds, wins;
  for (const json& line : run.Of("message")) {
    if (line["class"] == "BonusEndREvent") bonusEnds.push_back(line["time"].get<double>());
  }
  for (const json& line : run.Of("event")) {
    if (line["name"] == "OnLevelWinStarted") wins.push_back(line["time"].get<double>());
  }
  ASSERT_EQ(bonusEnds.size(), 1u);
  ASSERT_EQ(wins.size(), 1u);
  // The end of the bonus is timed from the change to Finished, not from the entry into the area,
  // so the distance run inside it has no effect on this second.
  EXPECT_NEAR(bonusEnds[0] - finishedAt[0], 1.0, 0.02);
  const json core = CoreFile();
  EXPECT_EQ(core["LevelNumber"], 1);
  // The best distance is where the runner met the first wall, 10 units into the area.
  EXPECT_GT(core["HighDistance"].get<double>(), 8.0);
  EXPECT_LT(core["HighDistance"].get<double>(), 10.0);
}

// The two teaching levels are won with one tap and no steering; the first level with a gap (the
// tenth) is lost that way: the gap lies in the middle of the road.
TEST_F(Simulator, TheTeachingLevelsWinWithATapAndTheFirstGapFailsIt) {
  // No --win-after is given, so the levels have to be won by play. A loss would show in the
  // counted events even if the run went on afterwards.
  const SimRun teaching = Sim("--tap --levels 2 --max-seconds 120");
  ASSERT_EQ(teaching.exitCode, 0);
  EXPECT_EQ(teaching.Levels(), (std::vector<std::string>{"levelList 0", "levelList 1"}));
  int wins = 0, fails = 0;
  for (const json& line : teaching.Of("event")) {
    wins += line["name"] == "OnLevelWinStarted";
    fails += line["name"] == "OnLevelFailStarted";
  }
  EXPECT_EQ(wins, 2);
  EXPECT_EQ(fails, 0);
  EXPECT_GT(teaching.summary["core"]["HighDistance"].get<double>(), 0.0);
  // This run shares the data folder in which two wins are already saved, but --level 9 picks the
  // level itself. Indexes start at 0, so 9 is the tenth. --until end names no result, which leaves
  // the outcome check to tell a loss from a win.
  const SimRun gap = Sim("--level 9 --tap --until end --max-seconds 60");
  ASSERT_EQ(gap.exitCode, 0);
  EXPECT_EQ(gap.summary["outcome"], "fail");
}

TEST_F(Simulator, AShotStackRidesIntoTheCollectorDoorAndEvolvesTheGunWhenThePlayerPasses) {
  SimRun run = Sim("--tap --frames 360 --level-file " + std::string(SWERVESHOT_TESTS_DIR) +
                   "/game/track/levels/StackRun.json");
  ASSERT_EQ(run.exitCode, 0);
  std::vector<std::string> order;
  int evolvedTo = 0;
  for (const json& line : run.Of("message")) {
    const std::string type = line["class"];
    // Shots and other messages are skipped, so the exact list below fixes only the order of the
    // stack's own steps and the fact that each happens once.
    if (type.rfind("TapeStack", 0) != 0) continue;
    order.push_back(type);
    // The level reached is read from the last step's message. It starts at 0, so if the stack is
    // not handed over, the final comparison with 5 fails.
    if (type == "TapeStackReachedPlayerFromCollectorREvent")
      evolvedTo = line["fields"]["LastEvolvedTapeLevel"];
  }
  // The stack (4 of 5) is filled by a shot, carried, parked and handed over on the pass.
  EXPECT_EQ(order, (std::vector<std::string>{"TapeStackCollectedREvent",
                                             "TapeStackCollectorDoorTriggeredByPlayerREvent",
                                             "TapeStackReachedPlayerFromCollectorREvent"}));
  EXPECT_EQ(evolvedTo, 5);
}
