/*
 * Exercises saved records, preference files and the choice of data folder against real files in a
 * temporary folder. Records describe their fields to a visitor, are written through a temporary
 * file and a rename, and leave the previous good file as a backup; loading falls back from the
 * main file to the backup and then to defaults. Tests damage or block those files and then check
 * the result code, the surviving bytes and the captured log messages. The log sink and the commit
 * observer are process-wide, so whoever installs one must remove it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <queue>
#include <thread>

#include "engine/assets/SaveRecord.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::RecordLoad;
using testing_support::TempFolder;

struct Entry {
  std::string Key;
  int Value = 0;
  // One template serves both directions: the visitor gets each key with a reference to the member,
  // so it can read the value for saving or assign it when loading.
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
    // The order of these calls is the order of the keys in the file, which the byte-exact test
    // pins down.
    v("LevelNumber", LevelNumber);
    v("IsRandom", IsRandom);
    v("Score", Score);
    v("Entries", Entries);
    v("Name", Name);
  }
};

// Lists the files that loading has set aside, recognised by ".corrupt-" in their names. Directory
// order is unspecified, so index the result only when it holds a single name.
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
    // The sink captures this, so it must not outlive the fixture; the destructor swaps in an empty
    // one. Only the message text is kept.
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
  // The file opens with the UTF-8 byte order mark. 0.1f is written as 0.1, not widened to its
  // double digits, and the accented letter stays as raw UTF-8 instead of an escape.
  EXPECT_EQ(folder.Read("core.tolvek"),
            "\xEF\xBB\xBF{\"LevelNumber\":12,\"IsRandom\":true,\"Score\":0.1,"
            "\"Entries\":[{\"Key\":\"FireRate\",\"Value\":3}],\"Name\":\"caf\xC3\xA9\"}");
  record.Score = 2.0f;
  // A whole float keeps its ".0", so the text still shows it is not an integer.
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
    // The entry's JSON has no Value, so the default member initialiser stands.
    EXPECT_EQ(record.Entries[0].Value, 0);
    EXPECT_EQ(record.Recent.size(), 1u);
  }
  Record record;
  record.LevelNumber = 3;
  EXPECT_FALSE(engine::RecordFromText(R"({"Score": 1, "LevelNumber": "x"})", record));
  EXPECT_EQ(record.LevelNumber, 3);
  // RecordFromText is all or nothing: Score is valid and comes first in the text, yet it is not
  // applied once LevelNumber fails. LoadRecord is more lenient and drops only the bad field.
  EXPECT_FLOAT_EQ(record.Score, 0.0f);
}

TEST_F(StorageTest, ACrashBeforeTheRenameLeavesTheOldRecord) {
  std::string path = folder / "core.tolvek";
  Record old;
  old.LevelNumber = 1;
  ASSERT_TRUE(engine::SaveRecord(path, old));
  Record newer;
  newer.LevelNumber = 2;
  // Does the first half of a save, writing the temporary file without renaming it over the record.
  ASSERT_TRUE(engine::AtomicFile::WriteTemporary(path, engine::RecordToText(newer), nullptr));
  // The process dies here.
  Record loaded;
  EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::Loaded);
  EXPECT_EQ(loaded.LevelNumber, 1);
  // The next save goes through, keeping the last good file as the backup.
  ASSERT_TRUE(engine::SaveRecord(path, newer));
  EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::Loaded);
  EXPECT_EQ(loaded.LevelNumber, 2);
  // The leftover temporary file neither blocks this save nor ends up as the backup, which holds
  // the old record's exact bytes.
  EXPECT_EQ(folder.Read("core.tolvek.bak"), engine::RecordToText(old));
}

TEST_F(StorageTest, ACorruptRecordIsMovedAsideAndTheBackupUsed) {
  std::string path = folder / "core.tolvek";
  Record saved;
  saved.LevelNumber = 5;
  ASSERT_TRUE(engine::SaveRecord(path, saved));
  saved.LevelNumber = 6;
  ASSERT_TRUE(engine::SaveRecord(path, saved));
  // After two saves the main file holds 6 and the backup 5. Cutting the main file short makes it
  // unparsable, so 5 is what recovery must return.
  folder.Write("core.tolvek", "\xEF\xBB\xBF{\"LevelNum");

  Record loaded;
  EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::FromBackup);
  EXPECT_EQ(loaded.LevelNumber, 5);
  ASSERT_EQ(CorruptCopies(folder).size(), 1u);
  EXPECT_EQ(folder.Read(CorruptCopies(folder)[0]), "\xEF\xBB\xBF{\"LevelNum");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("using the backup"), std::string::npos) << warnings[0];

  // Without a usable backup: defaults, and both bad files are still kept, so that the next
  // save's backup replaces neither.
  folder.Write("core.tolvek", "[]");
  folder.Write("core.tolvek.bak", "nope");
  // A value that is neither the default nor in a file, to show that falling back to defaults
  // resets the caller's record instead of leaving it as it was.
  loaded.LevelNumber = 9;
  EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::Defaults);
  EXPECT_EQ(loaded.LevelNumber, 0);
  // One copy from the first recovery plus the two bad files of this one.
  EXPECT_EQ(CorruptCopies(folder).size(), 3u);
  EXPECT_FALSE(folder.Exists("core.tolvek.bak"));
  // A file that never existed is reported apart from one that was there but unusable.
  EXPECT_EQ(engine::LoadRecord(folder / "absent.tolvek", loaded), RecordLoad::Missing);
}

TEST_F(StorageTest, RecoveryIsAnnouncedEvenWhenLoggingIsOff) {
  // Overrides the fixture's setting; the sink stays installed, so the recovery message has to get
  // past the disabled switch.
  engine::Log::SetEnabled(false);
  folder.Write("core.tolvek", "{");
  Record loaded;
  EXPECT_EQ(engine::LoadRecord(folder / "core.tolvek", loaded), RecordLoad::Defaults);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("starting from defaults"), std::string::npos) << warnings[0];
}

TEST_F(StorageTest, ABadValueCostsOnlyItsFieldWithOneWarningNamingIt) {
  const std::string path = folder / "core.tolvek";
  // Each value is valid JSON that its field cannot hold: 1e39 is beyond the float maximum of about
  // 3.4e38, 1.5 and null are not integers, and a number is not a string key.
  for (const char* bad : {R"("Score": 1e39)", R"("LevelNumber": 1.5)", R"("LevelNumber": null)",
                          R"("Entries": [{"Key": 3}])"}) {
    folder.Write("core.tolvek", std::string(R"({"Name": "kept", "IsRandom": true, )") + bad + "}");
    warnings.clear();
    Record loaded;
    EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::Loaded) << bad;
    EXPECT_EQ(loaded.Name, "kept") << bad;
    EXPECT_TRUE(loaded.IsRandom) << bad;
    EXPECT_EQ(loaded.LevelNumber, 0) << bad;
    EXPECT_FLOAT_EQ(loaded.Score, 0.0f) << bad;
    // One bad key inside an element costs the whole Entries field, not just that element.
    EXPECT_TRUE(loaded.Entries.empty()) << bad;
    ASSERT_EQ(warnings.size(), 1u) << bad;
    // Takes the text between the first two quotes: for "Score": 1e39 the second quote is at index
    // 6, so substr(1, 5) gives Score.
    const std::string field = std::string(bad).substr(1, std::string(bad).find('"', 1) - 1);
    // Only the opening quote is matched, so a message naming a longer path that starts with the
    // field also passes.
    EXPECT_NE(warnings[0].find("'" + field), std::string::npos) << warnings[0];
    EXPECT_TRUE(CorruptCopies(folder).empty());
  }
}

// Parsed JSON is copied recursively: text nested past the limit must be refused before that.
TEST_F(StorageTest, RecordsAndPreferencesPastTheDepthOrSizeLimitAreSetAside) {
  // nested(2) is "[[]]". The enclosing object adds one more level, so nested(255) makes a text 256
  // deep and nested(256) one 257 deep.
  auto nested = [](int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
  };
  const size_t maxBytes = engine::kStoredFileLimits.maxBytes;
  // The size must be at least that of head and tail together, because the subtraction is unsigned.
  auto padded = [](std::string head, size_t size, std::string tail) {
    // A string value fills the file to exactly `size` bytes.
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
  };
  struct Case {
    std::string record;
    std::string preferences;
    // Whether both texts should load. The first row is the exception: its record loads at exactly
    // the depth limit, while its preferences are refused for holding an array where an entry
    // belongs.
    bool usable;
  };
  const Case cases[] = {
      {R"({"Other": )" + nested(255) + R"(, "LevelNumber": 4})",
       R"({"A": {"int": 4}, "B": )" + nested(255) + "}", false},  // prefs: not an entry
      {R"({"Other": )" + nested(256) + R"(, "LevelNumber": 4})", "", false},
      {R"({"Other": )" + nested(100000) + R"(, "LevelNumber": 4})",
       R"({"B": )" + nested(100000) + R"(, "A": {"int": 4}})", false},
      {padded(R"({"LevelNumber": 4, "Name": ")", maxBytes, R"("})"),
       padded(R"({"A": {"int": 4}, "B": {"string": ")", maxBytes, R"("}})"), true},
      {padded(R"({"LevelNumber": 4, "Name": ")", maxBytes + 1, R"("})"),
       padded(R"({"A": {"int": 4}, "B": {"string": ")", maxBytes + 1, R"("}})"), false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    folder.Write("core.tolvek", c.record);
    Record loaded;
    const bool withinDepth = i == 0;
    // The condition groups as (usable or withinDepth). No backup is written in this test, so a
    // refused record ends in Defaults, not FromBackup.
    EXPECT_EQ(engine::LoadRecord(folder / "core.tolvek", loaded),
              c.usable || withinDepth ? RecordLoad::Loaded : RecordLoad::Defaults)
        << i;
    EXPECT_EQ(loaded.LevelNumber, c.usable || withinDepth ? 4 : 0) << i;
    // The second row has no preference text and tests the record alone.
    if (c.preferences.empty()) continue;
    folder.Write("prefs.json", c.preferences);
    engine::PreferenceStore prefs(folder / "prefs.json");
    EXPECT_EQ(prefs.GetInt("A"), c.usable ? 4 : 0) << i;
  }
}

TEST_F(StorageTest, SomethingInTheWayOfTheBackupOrTemporaryFileDoesNotStopSaves) {
  const std::string path = folder / "core.tolvek";
  Record record;
  record.LevelNumber = 1;
  ASSERT_TRUE(engine::SaveRecord(path, record));
  for (const char* blocker : {"core.tolvek.bak", "core.tolvek.tmp", "core.tolvek.bak.tmp"}) {
    // The inner folder makes the blocker non-empty, so a plain file removal or a rename over it
    // cannot clear it.
    std::filesystem::create_directories(folder / std::string(blocker) + "/inside");
    warnings.clear();
    // The record has to change, since a save of identical bytes would write nothing and never meet
    // the blocker.
    ++record.LevelNumber;
    std::string error;
    EXPECT_TRUE(engine::SaveRecord(path, record, &error)) << blocker << ": " << error;
    Record loaded;
    EXPECT_EQ(engine::LoadRecord(path, loaded), RecordLoad::Loaded) << blocker;
    EXPECT_EQ(loaded.LevelNumber, record.LevelNumber) << blocker;
    ASSERT_FALSE(warnings.empty()) << blocker;
    EXPECT_NE(warnings[0].find(blocker), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("a folder stands in its way"), std::string::npos) << warnings[0];
    // Clears this blocker so that the next one is tested on its own.
    std::filesystem::remove_all(folder / blocker);
  }
  // Nothing is left behind by the detours.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST_F(StorageTest, OnlyChangedBytesAreWritten) {
  // Being static, the counter is usable in the observer without a capture. It also outlives the
  // test body, hence the reset below.
  static int commits;
  commits = 0;
  engine::AtomicFile::SetCommitObserver([](const std::string&) { ++commits; });
  const std::string path = folder / "core.tolvek";
  Record record;
  ASSERT_TRUE(engine::SaveRecord(path, record));
  ASSERT_TRUE(engine::SaveRecord(path, record));
  EXPECT_EQ(commits, 1);
  record.LevelNumber = 2;
  ASSERT_TRUE(engine::SaveRecord(path, record));
  // One more commit, although the backup was refreshed too: the backup is not counted.
  EXPECT_EQ(commits, 2);
  EXPECT_EQ(folder.Read("core.tolvek.bak"), engine::RecordToText(Record{}));

  engine::PreferenceStore prefs(folder / "prefs.json");
  prefs.SetInt("A", 1);
  ASSERT_TRUE(prefs.Save());
  ASSERT_TRUE(prefs.Save());
  prefs.SetInt("A", 1);
  ASSERT_TRUE(prefs.Save());
  // Three saves add a single commit, because setting A to 1 again leaves the bytes as they were.
  EXPECT_EQ(commits, 3);
  prefs.SetInt("A", 2);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(commits, 4);
  // The observer would otherwise keep counting saves made by later tests.
  engine::AtomicFile::SetCommitObserver(nullptr);
}

TEST_F(StorageTest, PreferencesKeepKindsAcrossSaveAndReload) {
  std::string path = folder / "prefs.json";
  {
    // This store goes out of scope before the next is built, so the values checked below come from
    // the file.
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
  // The text parses, but "x" is not an int. Unlike a record, which loses just the field, the store
  // rejects the whole file.
  folder.Write("prefs.json", R"({"A": {"int": "x"}})");
  engine::PreferenceStore prefs(folder / "prefs.json");
  EXPECT_FALSE(prefs.HasKey("A"));
  EXPECT_EQ(CorruptCopies(folder).size(), 1u);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(StorageTest, ACorruptPreferenceFileRecoversFromItsBackupWhichLaterSavesKeep) {
  const std::string path = folder / "prefs.json";
  {
    engine::PreferenceStore prefs(path);
    prefs.SetString("ID", "player");
    prefs.SetInt("TolvekPlayerSound", 0);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("TolvekPlayerSound", 1);
    ASSERT_TRUE(prefs.Save());
  }
  const std::string goodBackup = folder.Read("prefs.json.bak");
  folder.Write("prefs.json", "{\"ID\": ");
  engine::PreferenceStore prefs(path);
  EXPECT_EQ(prefs.GetString("ID"), "player");
  // The backup dates from before the second save, so it holds 0 and not 1.
  EXPECT_EQ(prefs.GetInt("TolvekPlayerSound", -1), 0);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("using the backup"), std::string::npos) << warnings[0];
  // Saves in the same run keep the good backup until there is a real file to back up.
  prefs.SetInt("TolvekPlayerSound", 1);
  ASSERT_TRUE(prefs.Save());
  // Loading moved the damaged main file aside, so this save found nothing to back up and left the
  // good backup untouched.
  EXPECT_EQ(folder.Read("prefs.json.bak"), goodBackup);
  EXPECT_EQ(engine::PreferenceStore(path).GetInt("TolvekPlayerSound"), 1);
}

TEST_F(StorageTest, PreferencesCanBeReadWhileTheMainThreadWritesAndSaves) {
  engine::PreferenceStore prefs(folder / "prefs.json");
  prefs.SetString("ID", "player");
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done) {
      EXPECT_EQ(prefs.GetString("ID"), "player");
      // The result is ignored, as it depends on timing; the call is there to overlap with the
      // writes to the same key.
      prefs.GetInt("CURRENT_LEVEL");
    }
  });
  for (int i = 0; i < 200; ++i) {
    prefs.SetInt("CURRENT_LEVEL", i);
    prefs.Save();
  }
  done = true;
  reader.join();
  // The loop's last value is 199, so the final save must have reached the disk complete.
  EXPECT_EQ(engine::PreferenceStore(folder / "prefs.json").GetInt("CURRENT_LEVEL"), 199);
}

TEST(DataFolder, ArgumentThenVariableThenXdgThenHome) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::string expected;
  };
  // Rows run from highest priority to lowest. An explicit folder is used as given, while the XDG
  // and home locations get a subfolder appended. A relative XDG path is skipped in favour of home.
  const Case cases[] = {
      {{"--data-dir", "/d"}, {{"SWERVESHOT_DATA_DIR", "/v"}}, "/d"},
      {{"--data-dir=/e"}, {}, "/e"},
      {{}, {{"SWERVESHOT_DATA_DIR", "/v"}, {"XDG_DATA_HOME", "/x"}}, "/v"},
      {{}, {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/swerveshot"},
      {{}, {{"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}}, "/h/.local/share/swerveshot"},
      {{}, {{"HOME", "/h"}}, "/h/.local/share/swerveshot"},
  };
  for (const Case& c : cases) {
    // Mimics getenv: null for an unset name, otherwise a pointer into the case's map, which
    // outlives the call.
    auto env = [&c](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(engine::DataFolder::Choose(c.args, env), c.expected);
  }
}

}  // namespace
