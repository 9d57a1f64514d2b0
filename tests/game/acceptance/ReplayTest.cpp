// `swerveshot sim --replay`: a recorded run played back. A replay that cannot be played is
// refused before anything runs, with one message that names the file, the line and the fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/game/acceptance/SimRun.h"
#include "tests/game/support/TempFolder.h"

namespace {

using acceptance::SimRun;

constexpr const char* kStart =
    R"({"replay": 1, "seed": 3, "screen": [1080, 1920], "scene": "GameScene", "data": {}})";

// Counts newline characters, so a last line that lacks one is not counted. Text with two ended
// lines gives 2, and "a\nb" gives 1.
size_t Lines(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// Each case is written to the same path and run in turn. The exit code is compared with zero only,
// because RunSim stores the raw status from pclose, in which an exit with 1 appears as 256.
TEST(Replay, ABrokenReplayGetsOneMessageAndNothingRuns) {
  game_testing::TempFolder folder;
  struct Case {
    std::string text;
    const char* says;
  };
  const std::string start = std::string(kStart) + "\n";
  const Case cases[] = {
      {"", "is empty, not a replay"},
      {"{\"frame\": 0, \"dt\": 0.016}\n", "line 1 is not the start of a replay"},
      {"{\"replay\": 1,\n", "line 1 is not valid JSON"},
      {R"({"replay": 7, "seed": 1, "screen": [1, 1], "scene": "GameScene"})", "another version"},
      {R"({"replay": 1, "seed": -1, "screen": [1, 1], "scene": "GameScene"})", "\"seed\""},
      {R"({"replay": 1, "seed": 1, "screen": [0, 5], "scene": "GameScene"})", "\"screen\""},
      {R"({"replay": 1, "seed": 1, "screen": [9, 9], "scene": ""})", "\"scene\""},
      {R"({"replay": 1, "seed": 1, "screen": [9, 9], "scene": "S", "data": {"../x": ""}})",
       "data file \"../x\""},
      {start + "{\"frame\": 1, \"dt\": 0.016}\n", "line 2 is frame 1 where frame 0 comes next"},
      {start + "{\"frame\": 0, \"dt\": -1}\n", "line 2 needs a \"dt\" of 0 to 60 seconds"},
      {start + "{\"frame\": 0, \"dt\": 0.016}\n{\"frame\": 3, \"type\": \"down\", \"x\": 1, "
               "\"y\": 1}\n",
       "line 3 is an event of frame 3 after the line of frame 0"},
      {start + "{\"frame\": 0, \"dt\": 0.016}\n{\"frame\": 0, \"type\": \"jump\"}\n",
       "line 3 needs \"type\""},
      {R"({"replay": 1, "seed": 1, "screen": [9, 9], "scene": "NoSuchScene"})"
       "\n",
       "NoSuchScene"},
  };
  const std::string path = folder.File("run.replay");
  for (const Case& c : cases) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the simulator opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    const SimRun run = acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File(""), "--replay " + path);
    EXPECT_NE(run.exitCode, 0) << c.text;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.text << "\n" << run.errors;
    // The search above would still pass if further messages followed, and this count of exactly
    // one ended line rules them out.
    EXPECT_EQ(Lines(run.errors), 1u) << run.errors;
    EXPECT_TRUE(run.Of("level").empty()) << c.text;
  }
  const SimRun missing =
      acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File(""), "--replay " + folder.File("none"));
  EXPECT_NE(missing.errors.find("none: no such file"), std::string::npos) << missing.errors;
  // A replay is the whole run: other input is refused.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << kStart << "\n";
  EXPECT_NE(acceptance::RunSim(SWERVESHOT_PROGRAM, folder.File(""), "--replay " + path + " --tap")
                .exitCode,
            0);
}

// The replay starts from the data it carries, in a folder of its own: the saved level is played,
// and the folder the simulator would otherwise use is left alone.
TEST(Replay, StartsFromTheSavesItCarries) {
  game_testing::TempFolder folder;
  // The save is itself a JSON text carried as a string inside the JSON start line, so its quotes
  // are escaped once. The raw literal keeps those backslashes as they stand.
  const std::string core =
      R"({\"LevelNumber\":2,\"LevelIndex\":2,\"IsRandom\":false,\"HighDistance\":0.0,)"
      R"(\"LevelEndCompleteCount\":0,\"Score\":0.0})";
  std::string text = R"({"replay": 1, "seed": 3, "screen": [1080, 1920], "scene": "GameScene", )"
                     R"("data": {"CoreSaveFile.tolvek": ")" +
                     core + "\"}}\n";
  // Frames are numbered from 0 without a gap, as a replay requires: 0 to 29 make the 30 that the
  // summary must report.
  for (int frame = 0; frame < 30; ++frame) {
    text += "{\"frame\": " + std::to_string(frame) + ", \"dt\": 0.02}\n";
  }
  std::ofstream(folder.File("run.replay"), std::ios::binary) << text;
  // Unlike RunSim, this command passes no --data-dir. Standard error joins standard output in one
  // file, so a failed run prints its messages through the assertion.
  const std::string command = std::string(SWERVESHOT_PROGRAM) + " sim --replay " +
                              folder.File("run.replay") + " --trace " + folder.File("trace.jsonl") +
                              " >" + folder.File("out.txt") + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << acceptance::ReadFile(folder.File("out.txt"));
  const std::string trace = acceptance::ReadFile(folder.File("trace.jsonl"));
  // This matches raw text, so it depends on the trace's field order and on its having no spaces.
  // Index 2 of levelList follows from the carried LevelIndex 2 with IsRandom false.
  EXPECT_NE(trace.find(R"("type":"level","index":2,"list":"levelList")"), std::string::npos)
      << trace;
  const std::string summary = acceptance::ReadFile(folder.File("out.txt"));
  EXPECT_NE(summary.find("\"frames\":30"), std::string::npos) << summary;
}

}  // namespace
