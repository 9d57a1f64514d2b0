// The simulator killed with SIGKILL at random moments while it plays and saves: whatever moment
// the kill lands on, every stored file reads whole, progress never goes backwards, and the
// temporary files of interrupted writes do not pile up.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/SaveRecord.h"
#include "engine/storage/PreferenceStore.h"
#include "game/flow/SaveRecords.h"
#include "tests/game/acceptance/SimProcess.h"
#include "tests/game/support/TempFolder.h"

namespace {

using TolvekCore::Managers::CoreSaveData;

// The arguments of a run that plays a level of nothing but its level object, over and over: a
// level is won and saved about as fast as the game boots, so the kills land during saves
// whatever the shipped levels hold.
std::vector<std::string> PlainLevels(const std::string& dataFolder) {
  return {"--data-dir",   dataFolder,
          "--level-file", std::string(SWERVESHOT_TESTS_DIR) + "/game/acceptance/levels/Plain.json",
          "--tap",        "--win-after",
          "0.05",         "--levels",
          "100000"};
}

// The bot playing the first shipped level over and over, as a player would: the shortest of
// them, so that wins and their saves come often.
std::vector<std::string> AutoplayedLevels(const std::string& dataFolder) {
  return {"--data-dir",
          dataFolder,
          "--autoplay",
          "--levels",
          "100000",
          "--level-file",
          std::string(SWERVESHOT_ASSETS_DIR) + "/levels/Level1.json"};
}

using Arguments = std::vector<std::string> (*)(const std::string& dataFolder);

pid_t Start(Arguments arguments, const std::string& data) {
  return acceptance::StartSim(SWERVESHOT_PROGRAM, arguments(data));
}

std::string Read(const std::filesystem::path& path) {
  return testing_support::ReadText(path.string());
}

int SavedLevel(const std::string& data) {
  CoreSaveData core;
  std::string error;
  EXPECT_TRUE(engine::RecordFromText(Read(data + "/CoreSaveFile.tolvek"), core, &error)) << error;
  return core.LevelNumber;
}

// Milliseconds from the start of a run until `done` holds of its data folder (at most 60 s).
template <typename Done>
int64_t MillisecondsUntil(Arguments arguments, const std::string& data, Done done) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = Start(arguments, data);
  EXPECT_GT(pid, 0);
  while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return elapsed;
}

// Kills runs of `arguments` at `cycles` random moments between `shortest` and `longest`
// milliseconds after their start; after each kill every stored file reads whole, progress has
// not gone backwards and interrupted writes have not piled up. Returns the kills after which
// the saved level had grown.
int KillAtRandomMoments(Arguments arguments, const std::string& data, int cycles, int64_t shortest,
                        int64_t longest) {
  std::mt19937 random(25);  // the moments vary from run to run; the plan of waits does not
  std::uniform_int_distribution<int64_t> waitMilliseconds(shortest, longest);
  int lastLevel = std::filesystem::exists(data + "/CoreSaveFile.tolvek") ? SavedLevel(data) : 0;
  int cyclesWithProgress = 0;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    const pid_t pid = Start(arguments, data);
    EXPECT_GT(pid, 0);
    if (pid <= 0) return cyclesWithProgress;
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMilliseconds(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    size_t temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name << " was found unusable";
      if (name.find(".tmp") != std::string::npos) {
        ++temporaries;
        continue;
      }
      if (entry.path().extension() == ".tolvek") {
        // Every record reads whole; the core one's progress is checked below.
        engine::Json object;
        std::string error;
        EXPECT_TRUE(engine::detail::RecordTextToJson(Read(entry.path()), object, &error))
            << name << ": " << error;
      }
    }
    // At most one interrupted write for each stored file and its backup.
    EXPECT_LE(temporaries, 7u);
    if (std::filesystem::exists(data + "/preferences.json")) {
      engine::PreferenceStore store("");
      std::string error;
      EXPECT_TRUE(store.LoadText(Read(data + "/preferences.json"), &error)) << error;
    }
    if (std::filesystem::exists(data + "/CoreSaveFile.tolvek")) {
      const int level = SavedLevel(data);
      EXPECT_GE(level, lastLevel);
      if (level > lastLevel) ++cyclesWithProgress;
      lastLevel = level;
    }
  }
  return cyclesWithProgress;
}

TEST(KillTest, AKillAtAnyMomentLosesNothing) {
  game_testing::TempFolder folder;
  const std::string data = folder.File("data");
  std::filesystem::create_directories(data);
  // How long this build takes from its start to its first save (a sanitizer build is slower): the
  // kills land from half that to several saves later.
  const int64_t firstSave = MillisecondsUntil(
      PlainLevels, data, [&] { return std::filesystem::exists(data + "/CoreSaveFile.tolvek"); });
  const int progress =
      KillAtRandomMoments(PlainLevels, data, 100, firstSave / 2, firstSave * 2 + 20);
  // The kills landed while levels were being won and saved.
  EXPECT_GE(progress, 10);
}

TEST(KillTest, AKillWhileTheBotPlaysAShippedLevelLosesNothing) {
  game_testing::TempFolder folder;
  const std::string data = folder.File("data");
  std::filesystem::create_directories(data);
  // How long this build takes to boot and win the first level: the kills land from a quarter of
  // that to twice it, during the boot, the play and the saves of a win.
  const int64_t firstWin = MillisecondsUntil(AutoplayedLevels, data, [&] {
    return std::filesystem::exists(data + "/CoreSaveFile.tolvek") && SavedLevel(data) >= 1;
  });
  ASSERT_GE(SavedLevel(data), 1) << "the bot won no level in " << firstWin << " ms";
  const int progress = KillAtRandomMoments(AutoplayedLevels, data, 100, firstWin / 4, firstWin * 2);
  EXPECT_GE(progress, 10);
}

}  // namespace
