// The simulator killed with SIGKILL at random moments while it plays and saves: whatever moment
// the kill lands on, every stored file reads whole, progress never goes backwards, and the
// temporary files of interrupted writes do not pile up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/SaveRecord.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "game/flow/SaveRecords.h"
#include "tests/game/support/TempFolder.h"

extern char** environ;

namespace {

using TolvekCore::Managers::CoreSaveData;

// It plays a level of nothing but its level object, over and over: a level is won and saved
// about as fast as the game boots, so the kills land during saves whatever the shipped levels
// hold.
pid_t StartSimulator(const std::string& dataFolder) {
  std::vector<std::string> args{
      SWERVESHOT_PROGRAM,
      "sim",
      "--data-dir",
      dataFolder,
      "--level-file",
      std::string(SWERVESHOT_TESTS_DIR) + "/game/acceptance/levels/Plain.json",
      "--tap",
      "--win-after",
      "0.05",
      "--levels",
      "100000"};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  return failed ? -1 : pid;
}

std::string Read(const std::filesystem::path& path) {
  std::string text;
  engine::AtomicFile::Read(path.string(), text);
  return text;
}

TEST(KillTest, AKillAtAnyMomentLosesNothing) {
  game_testing::TempFolder folder;
  const std::string data = folder.File("data");
  std::filesystem::create_directories(data);
  // How long this build takes from its start to its first save (a sanitizer build is slower): the
  // kills land from half that to several saves later.
  const auto start = std::chrono::steady_clock::now();
  const pid_t first = StartSimulator(data);
  ASSERT_GT(first, 0);
  while (!std::filesystem::exists(data + "/CoreSaveFile.tolvek") &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const auto firstSave = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  std::mt19937 random(25);  // the moments vary from run to run; the plan of waits does not
  std::uniform_int_distribution<int64_t> waitMilliseconds(firstSave / 2, firstSave * 2 + 20);
  int lastLevel = 0;
  int cyclesWithProgress = 0;
  for (int cycle = 0; cycle < 100; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    const pid_t pid = StartSimulator(data);
    ASSERT_GT(pid, 0);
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
      if (name.size() > 7 && name.substr(name.size() - 7) == ".tolvek") {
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
      CoreSaveData core;
      std::string error;
      ASSERT_TRUE(engine::RecordFromText(Read(data + "/CoreSaveFile.tolvek"), core, &error))
          << error;
      EXPECT_GE(core.LevelNumber, lastLevel);
      if (core.LevelNumber > lastLevel) ++cyclesWithProgress;
      lastLevel = core.LevelNumber;
    }
  }
  // The kills landed while levels were being won and saved.
  EXPECT_GE(cyclesWithProgress, 10);
}

}  // namespace
