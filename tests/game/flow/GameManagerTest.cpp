/*
 * Follows the game manager through boot, win, fail, level change and loss of focus, with attention
 * to what is saved and in which order. Each test builds a scene with its own data folder, may
 * plant save files there, and then boots. A trace recorder collects saves, events, messages and
 * level loads as text lines, so whole sequences can be compared. Records are compared as text with
 * the bytes on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/SaveRecord.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tests/game/support/FlowScene.h"
#include "tests/game/support/TraceRecorder.h"

using game_testing::FlowScene;
using game_testing::TraceRecorder;
using namespace TolvekCore::Managers;
using Lines = std::vector<std::string>;

namespace {

// The order matters: the tests compare this list line by line with the trace.
const Lines kAllFiveSaved{"save /CoreSaveFile.tolvek", "save /UpgradeSaveFile.tolvek",
                          "save /StoreSaveFile.tolvek", "save /ZoneSaveFile.tolvek",
                          "save /RemoteSaveFile.tolvek"};

std::string Read(const std::string& path) {
  std::string text;
  // Any result but Ok gives this marker, so a failed read cannot be mistaken for an empty file.
  if (engine::AtomicFile::Read(path, text) != engine::AtomicFile::ReadResult::Ok)
    return "<missing>";
  return text;
}

// The file an unreadable save file was moved aside to (its name carries the time).
std::string MovedAside(const game_testing::TempFolder& data, const std::string& name) {
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    const std::string file = entry.path().filename().string();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (file.rfind(name + ".corrupt-", 0) == 0) return entry.path().string();
  }
  return "<none>";
}

void Write(const std::string& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is written out before a
  // following Boot reads it. Binary mode keeps line ends unchanged.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(GameManager, FirstRunCreatesAllFiveFilesWithDefaults) {
  FlowScene scene;
  // Created before Boot so that the saves made during the boot are recorded.
  TraceRecorder trace;
  scene.Boot();
  EXPECT_EQ(trace.Starting("save"), kAllFiveSaved);
  EXPECT_EQ(Read(scene.Data().File("CoreSaveFile.tolvek")), engine::RecordToText(CoreSaveData{}));
  for (const char* name : {"UpgradeSaveFile.tolvek", "StoreSaveFile.tolvek", "ZoneSaveFile.tolvek",
                           "RemoteSaveFile.tolvek"}) {
    EXPECT_TRUE(std::filesystem::exists(scene.Data().File(name))) << name;
  }
}

TEST(GameManager, SavedProgressIsLoadedAtBoot) {
  FlowScene scene;
  CoreSaveData saved;
  // Index and number differ on purpose: the index picks the level to load, while the number is
  // kept as a separate count.
  saved.LevelIndex = 2;
  saved.LevelNumber = 7;
  saved.Score = 40;
  Write(scene.Data().File("CoreSaveFile.tolvek"), engine::RecordToText(saved));
  TraceRecorder trace;
  scene.Boot();
  EXPECT_EQ(FlowScene::Game().GetCoreSaveData()->LevelNumber, 7);
  EXPECT_EQ(FlowScene::Score().GameScore()->Value(), 40.0f);
  EXPECT_EQ(trace.Starting("level"), Lines{"level levelList 2"});
}

TEST(GameManager, CorruptCoreFileIsMovedAsideAndTheBootGoesOnFromItsBackup) {
  FlowScene scene;
  const std::string core = scene.Data().File("CoreSaveFile.tolvek");
  CoreSaveData backup;
  backup.LevelNumber = 3;
  Write(engine::AtomicFile::BackupPath(core), engine::RecordToText(backup));
  // Cut off after the key, so it cannot be parsed and the boot has to turn to the backup.
  Write(core, "{\"LevelNumber\":");
  std::vector<std::string> warnings;
  engine::Log::SetEnabled(true);
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view message) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
  });
  scene.Boot();
  // The sink refers to a local vector, so it is taken out before that goes out of scope.
  engine::Log::SetSink({});
  engine::Log::SetEnabled(false);
  EXPECT_EQ(FlowScene::Game().GetCoreSaveData()->LevelNumber, 3);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(Read(MovedAside(scene.Data(), "CoreSaveFile.tolvek")), "{\"LevelNumber\":");
  // The recovered record is also written back as the main file, so the next boot does not need the
  // backup.
  EXPECT_EQ(Read(core), engine::RecordToText(backup));
}

TEST(GameManager, CorruptCoreFileWithoutABackupStartsFromDefaults) {
  FlowScene scene;
  const std::string core = scene.Data().File("CoreSaveFile.tolvek");
  Write(core, "garbage");
  scene.Boot();
  EXPECT_EQ(FlowScene::Game().GetCoreSaveData()->LevelNumber, 0);
  EXPECT_EQ(Read(MovedAside(scene.Data(), "CoreSaveFile.tolvek")), "garbage");
  EXPECT_EQ(Read(core), engine::RecordToText(CoreSaveData{}));
}

TEST(GameManager, WinRunsItsEventsAndSavesInOrderAndAdvancesTheLevel) {
  FlowScene scene;
  scene.Boot();
  FlowScene::Score().SetScore(25);
  // Starts after Boot, so the boot's own saves stay out of the expected sequence.
  TraceRecorder trace;
  FlowScene::CurrentLevel().FireLevelWinStartedCase();
  // The core record is saved twice: alone between the two win events, then again with the other
  // four once the level is complete. The completion message comes last, after all the saves.
  Lines expected{"event OnLevelWinStarted", "save /CoreSaveFile.tolvek", "event OnLevelWinEnded",
                 "event OnLevelComplete"};
  expected.insert(expected.end(), kAllFiveSaved.begin(), kAllFiveSaved.end());
  expected.push_back("message LevelCompletedREvent");
  EXPECT_EQ(trace.lines, expected);
  const CoreSaveData& core = *FlowScene::Game().GetCoreSaveData();
  EXPECT_EQ(core.LevelIndex, 1);
  EXPECT_EQ(core.LevelNumber, 1);
  EXPECT_EQ(core.Score, 25.0f);
}

TEST(GameManager, AWinAtTheTopOfTheCountsHoldsThereInsteadOfWrapping) {
  FlowScene scene;
  CoreSaveData saved;
  // Both counts sit at the int32_t maximum, where one more increment would overflow; the win has
  // to leave them there.
  saved.LevelIndex = std::numeric_limits<int32_t>::max();
  saved.LevelNumber = std::numeric_limits<int32_t>::max();
  Write(scene.Data().File("CoreSaveFile.tolvek"), engine::RecordToText(saved));
  scene.Boot();
  FlowScene::CurrentLevel().FireLevelWinStartedCase();
  const CoreSaveData& core = *FlowScene::Game().GetCoreSaveData();
  EXPECT_EQ(core.LevelNumber, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(core.LevelIndex, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Read(scene.Data().File("CoreSaveFile.tolvek")), engine::RecordToText(core));
}

TEST(GameManager, SavesWriteOnlyTheRecordsWhoseBytesChanged) {
  // Static because the observer captures nothing and so cannot reach a local vector.
  static std::vector<std::string> written;
  engine::AtomicFile::SetCommitObserver([](const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.find(".tolvek") != std::string::npos) written.push_back(name);
  });
  std::vector<std::pair<std::string, std::string>> files;
  {
    FlowScene first;
    first.Boot();
    for (const auto& entry : std::filesystem::directory_iterator(first.Data().Path())) {
      // Reads the bytes while the first scene still exists; they are then planted in the second
      // scene's folder so that it boots from an already saved state.
      files.emplace_back(entry.path().filename().string(), Read(entry.path().string()));
    }
  }
  FlowScene scene;
  for (const auto& [name, text] : files) Write(scene.Data().File(name), text);
  // Drops what the first scene and the planting left behind, so only the second scene's commits
  // count.
  written.clear();
  scene.Boot();
  // Loading and saving unchanged records must reproduce the same bytes, so nothing is committed.
  EXPECT_EQ(written, Lines{});
  FlowScene::Score().SetScore(25);
  FlowScene::CurrentLevel().FireLevelWinStartedCase();
  // The win asks for all five saves, but only the core record has new contents: the score and the
  // level counts.
  EXPECT_EQ(written, Lines{"CoreSaveFile.tolvek"});
  // The observer is global and would otherwise go on recording in later tests.
  engine::AtomicFile::SetCommitObserver(nullptr);
}

TEST(GameManager, FailSavesOnlyTheScoreAndReplaysTheLevel) {
  FlowScene scene;
  scene.Boot();
  FlowScene::Score().SetScore(8);
  TraceRecorder trace;
  FlowScene::CurrentLevel().FireLevelFailStartedCase();
  // Unlike a win, a fail makes a single save and does not advance the level, so index and number
  // stay 0 while the score of 8 is kept.
  EXPECT_EQ(trace.lines, (Lines{"event OnLevelFailStarted", "save /CoreSaveFile.tolvek",
                                "event OnLevelFailEnded", "event OnLevelComplete"}));
  const CoreSaveData& core = *FlowScene::Game().GetCoreSaveData();
  EXPECT_EQ(core.LevelIndex, 0);
  EXPECT_EQ(core.LevelNumber, 0);
  EXPECT_EQ(core.Score, 8.0f);
}

TEST(GameManager, NextLevelLoadsTheSavedIndexAfterTheWait) {
  FlowScene scene;
  scene.Boot();
  FlowScene::CurrentLevel().FireLevelWinStartedCase();
  TraceRecorder trace;
  FlowScene::Game().NextLevelButtonClicked();
  // Fixes the wait to the frame: nothing is loaded after 59 frames, and the 60th loads index 1.
  scene.RunFrames(59);
  EXPECT_TRUE(trace.Starting("level").empty());
  scene.RunFrames(1);
  EXPECT_EQ(trace.Starting("level"), Lines{"level levelList 1"});
  EXPECT_EQ(trace.Starting("state"), Lines{});  // still Init: the first level was never tapped
  EXPECT_EQ(trace.Starting("event"),
            (Lines{"event OnBeforeLevelLoad", "event OnDestroyedLevel", "event OnAfterLevelLoad"}));
}

TEST(GameManager, LosingFocusCopiesTheMoneyAndSavesEverything) {
  FlowScene scene;
  scene.Boot();
  FlowScene::Score().SetScore(99);
  TraceRecorder trace;
  // Gaining focus must do nothing; only losing it saves.
  scene.world.NotifyApplicationFocus(true);
  EXPECT_TRUE(trace.lines.empty());
  scene.world.NotifyApplicationFocus(false);
  EXPECT_EQ(trace.lines, kAllFiveSaved);
  // SetScore changed the live value only; the copy into the record happens as focus is lost.
  EXPECT_EQ(FlowScene::Game().GetCoreSaveData()->Score, 99.0f);
}

}  // namespace
