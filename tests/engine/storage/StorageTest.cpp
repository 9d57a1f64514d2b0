#include <gtest/gtest.h>

#include <filesystem>
#include <queue>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveRecord.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::RecordLoad;
using testing_support::TempFolder;

struct Entry {
  std::string Key;
  int Value = 0;
  template <typename V>
  void Fields(V& v) {
    v("Key", Key);
    v("Value", Value);
  }
};

struct Record {
  int LevelNumber = 0;
  bool IsRandom = false;
  std::queue<int> Recent;  // not declared: never written, kept as constructed
  float Score = 0.0f;
  std::vector<Entry> Entries;
  std::string Name;
  template <typename V>
  void Fields(V& v) {
    v("LevelNumber", LevelNumber);
    v("IsRandom", IsRandom);
    v("Score", Score);
    v("Entries", Entries);
    v("Name", Name);
  }
};

std::vector<std::string> CorruptCopies(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    std::string name = entry.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
  }
  return names;
}

class StorageTest : public ::testing::Test {
 protected:
  StorageTest() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view message) {
      warnings.emplace_back(message);
    });
    engine::Log::SetEnabled(true);
  }
  ~StorageTest() override {
    engine::Log::SetSink({});
    engine::Log::SetEnabled(false);
  }
  TempFolder folder;
  std::vector<std::string> warnings;
};

TEST_F(StorageTest, RecordIsWrittenByteExactWithMarkKeyOrderAndShortNumbers) {
  Record record;
  record.LevelNumber = 12;
  record.IsRandom = true;
  record.Score = 0.1f;
  record.Entries = {{"FireRate", 3}};
  record.Name = "caf\xC3\xA9";
  ASSERT_TRUE(engine::SaveRecord(folder / "core.tolvek", record));
  EXPECT_EQ(folder.Read("core.tolvek"),
            "\xEF\xBB\xBF{\"LevelNumber\":12,\"IsRandom\":true,\"Score\":0.1,"
            "\"Entries\":[{\"Key\":\"FireRate\",\"Value\":3}],\"Name\":\"caf\xC3\xA9\"}");
  record.Score = 2.0f;
  EXPECT_NE(engine::RecordToText(record).find("\"Score\":2.0,"), std::string::npos);
}

TEST_F(StorageTest, ReadingAcceptsTheMarkOrNotIgnoresUnknownKeysAndKeepsDefaults) {
  for (const char* prefix : {"\xEF\xBB\xBF", ""}) {
    Record record;
    record.Recent.push(4);
    std::string text =
        std::string(prefix) + R"({"Score": 1.5, "Other": [1], "Entries": [{"Key": "a"}]})";
    ASSERT_TRUE(engine::RecordFromText(text, record));
    EXPECT_FLOAT_EQ(record.Score, 1.5f);
    EXPECT_EQ(record.LevelNumber, 0);
    ASSERT_EQ(record.Entries.size(), 1u);
    EXPECT_EQ(record.Entries[0].Value, 0);
    EXPECT_EQ(record.Recent.size(), 1u);
  }
  Record record;
  record.LevelNumber = 3;
  EXPECT_FALSE(engine::RecordFromText(R"({"Score": 1, "LevelNumber": "x"})", record));
  EXPECT_EQ(record.LevelNumber, 3);
  EXPECT_FLOAT_EQ(record.Score, 0.0f);
}

TEST_F(StorageTest, ACrashBeforeTheRenameLeavesTheOldRecord) {
  std::string path = folder / "core.tolvek";
  Record old;
  old.LevelNumber = 1;
  ASSERT_TRUE(engine::SaveRecord(path, old));
  Record newer;
  newer.LevelNumber = 2;
  ASSERT_TRUE(engine::AtomicFile::WriteTemporary(path, engine::RecordToText(newer), nullptr));
  // The process dies here.
  Record loaded;
  EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::Loaded);
  EXPECT_EQ(loaded.LevelNumber, 1);
  // The next save goes through, keeping the last good file as the backup.
  ASSERT_TRUE(engine::SaveRecord(path, newer));
  EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::Loaded);
  EXPECT_EQ(loaded.LevelNumber, 2);
  EXPECT_EQ(folder.Read("core.tolvek.bak"), engine::RecordToText(old));
}

TEST_F(StorageTest, ACorruptRecordIsMovedAsideAndTheBackupUsed) {
  std::string path = folder / "core.tolvek";
  Record saved;
  saved.LevelNumber = 5;
  ASSERT_TRUE(engine::SaveRecord(path, saved));
  saved.LevelNumber = 6;
  ASSERT_TRUE(engine::SaveRecord(path, saved));
  folder.Write("core.tolvek", "\xEF\xBB\xBF{\"LevelNum");

  Record loaded;
  EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::FromBackup);
  EXPECT_EQ(loaded.LevelNumber, 5);
  ASSERT_EQ(CorruptCopies(folder).size(), 1u);
  EXPECT_EQ(folder.Read(CorruptCopies(folder)[0]), "\xEF\xBB\xBF{\"LevelNum");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("using the backup"), std::string::npos) << warnings[0];

  // Without a usable backup: defaults, and the bad file is still kept.
  folder.Write("core.tolvek", "[]");
  folder.Write("core.tolvek.bak", "nope");
  loaded.LevelNumber = 9;
  EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::Defaults);
  EXPECT_EQ(loaded.LevelNumber, 0);
  EXPECT_EQ(CorruptCopies(folder).size(), 2u);
  EXPECT_EQ(engine::LoadRecord(folder / "absent.tolvek", loaded), RecordLoad::Missing);
}

TEST_F(StorageTest, PreferencesKeepKindsAcrossSaveAndReload) {
  std::string path = folder / "prefs.json";
  {
    engine::PreferenceStore prefs(path);
    prefs.SetInt("TolvekPlayerSound", 1);
    prefs.SetFloat("Volume", 2.0f);
    prefs.SetString("ID", "abc");
    prefs.SetInt("Gone", 3);
    prefs.DeleteKey("Gone");
    ASSERT_TRUE(prefs.Save());
  }
  engine::PreferenceStore prefs(path);
  EXPECT_EQ(prefs.GetInt("TolvekPlayerSound"), 1);
  EXPECT_FLOAT_EQ(prefs.GetFloat("Volume"), 2.0f);
  EXPECT_EQ(prefs.GetInt("Volume", -1), -1);  // a float is not an int
  EXPECT_EQ(prefs.GetString("ID"), "abc");
  EXPECT_FALSE(prefs.HasKey("Gone"));
  EXPECT_EQ(prefs.GetString("Missing", "fallback"), "fallback");
}

TEST_F(StorageTest, ACorruptPreferenceFileIsMovedAsideAndTheStoreStartsEmpty) {
  folder.Write("prefs.json", R"({"A": {"int": "x"}})");
  engine::PreferenceStore prefs(folder / "prefs.json");
  EXPECT_FALSE(prefs.HasKey("A"));
  EXPECT_EQ(CorruptCopies(folder).size(), 1u);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(StorageTest, PreferencesCanBeReadWhileTheMainThreadWritesAndSaves) {
  engine::PreferenceStore prefs(folder / "prefs.json");
  prefs.SetString("ID", "player");
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done) {
      EXPECT_EQ(prefs.GetString("ID"), "player");
      prefs.GetInt("CURRENT_LEVEL");
    }
  });
  for (int i = 0; i < 200; ++i) {
    prefs.SetInt("CURRENT_LEVEL", i);
    prefs.Save();
  }
  done = true;
  reader.join();
  EXPECT_EQ(engine::PreferenceStore(folder / "prefs.json").GetInt("CURRENT_LEVEL"), 199);
}

TEST(DataFolder, ArgumentThenVariableThenXdgThenHome) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::string expected;
  };
  const Case cases[] = {
      {{"--data-dir", "/d"}, {{"SWERVESHOT_DATA_DIR", "/v"}}, "/d"},
      {{"--data-dir=/e"}, {}, "/e"},
      {{}, {{"SWERVESHOT_DATA_DIR", "/v"}, {"XDG_DATA_HOME", "/x"}}, "/v"},
      {{}, {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/swerveshot"},
      {{}, {{"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}}, "/h/.local/share/swerveshot"},
      {{}, {{"HOME", "/h"}}, "/h/.local/share/swerveshot"},
  };
  for (const Case& c : cases) {
    auto env = [&c](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(engine::DataFolder::Choose(c.args, env), c.expected);
  }
}

}  // namespace
