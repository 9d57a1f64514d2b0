/*
 * Runs the two level tools from one command line. RunLevelTools settles the arguments first,
 * answering a bad one with exit code 2 before an asset is loaded, then registers the game's types
 * and hands one asset library to Check or Draw. Both turn to ShippedLevels for the level manager's
 * lists: Check when no file is given, Draw when the level is given as a number. Level problems go
 * to standard output, while usage errors, failures and the problem total go to standard error, so
 * the problem lines can be piped on their own.
 */
#include "app/LevelTools.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "app/LevelCheck.h"
#include "app/LevelDraw.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "game/wiring/GameTypes.h"

namespace app {

namespace {

constexpr const char* kLevelManagerPath = "managers/LevelManager.json";

const char* LevelsUsage() {
  return "usage: swerveshot levels check [--assets DIR] [FILE...]\n"
         "       swerveshot levels draw LEVEL --out FILE.png [--assets DIR]\n"
         "  check: every level the level manager lists when no file is given; one line per\n"
         "         problem (file: object: field: what is wrong), exit 1 if there is any\n"
         "  draw:  LEVEL is a level file or a number of the ordered list (1 is the first)\n";
}

int Fail(const std::string& message, int code) {
  std::fprintf(stderr, "swerveshot levels: %s\n", message.c_str());
  return code;
}

// Paths as the manager's JSON spells them, in its order. Only `ordered` can be reached by number
// in Draw; a random level has to be given there as a file.
struct LevelList {
  std::vector<std::string> ordered;
  std::vector<std::string> random;
};

// The level files the level manager lists, relative to the assets folder.
std::optional<LevelList> ShippedLevels(engine::AssetLibrary& assets, std::string* error) {
  // A failed load or a path that is not a string throws; the catch turns either into an error text
  // that names the manager's file, and the callers end with exit code 1.
  try {
    const engine::Json& manager = assets.LoadTemplateOrThrow(kLevelManagerPath)->Root();
    LevelList list;
    // A missing key reads as an empty array, so a component without level lists adds nothing. If
    // several components hold lists, they are joined in component order.
    for (const engine::Json& component : manager.value("components", engine::Json::array())) {
      for (const engine::Json& path : component.value("levelList", engine::Json::array())) {
        list.ordered.push_back(path.get<std::string>());
      }
      for (const engine::Json& path : component.value("randomLevelList", engine::Json::array())) {
        list.random.push_back(path.get<std::string>());
      }
    }
    return list;
  } catch (const std::exception& e) {
    *error = std::string(kLevelManagerPath) + ": " + e.what();
    return std::nullopt;
  }
}

// Checks the given files, or the shipped levels when `files` is empty, and returns 1 if there was
// a problem or if the rules or the lists could not be read.
int Check(engine::AssetLibrary& assets, const std::vector<std::string>& files) {
  std::string error;
  const LevelCheckRules rules = GameLevelCheckRules(assets, &error);
  if (!error.empty()) return Fail("cannot read the weapon's rules: " + error, 1);
  // Each file with the name it is shown by.
  std::vector<std::pair<std::string, std::string>> levels;
  // Counts unlisted files together with the problems found inside levels, so one unlisted file is
  // enough for exit code 1.
  size_t problems = 0;
  if (files.empty()) {
    std::optional<LevelList> shipped = ShippedLevels(assets, &error);
    if (!shipped) return Fail(error, 1);
    // Ordered levels come first, then the random ones. Duplicates are kept: a path in both lists
    // is checked twice and counts twice in the closing total.
    std::vector<std::string> listed = shipped->ordered;
    listed.insert(listed.end(), shipped->random.begin(), shipped->random.end());
    for (const std::string& name : listed) levels.emplace_back(name, assets.Folder() + "/" + name);
    // A level file in the folder that no list names is never played.
    std::error_code code;
    const std::filesystem::path folder = std::filesystem::path(assets.Folder()) / "levels";
    std::vector<std::string> unlisted;
    // With `code` passed, a missing levels folder gives an empty range instead of an exception.
    // Subfolders are not entered, and a file matches only if the manager spells it "levels/" plus
    // its file name.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
      const std::string name = "levels/" + entry.path().filename().string();
      if (entry.path().extension() == ".json" &&
          std::find(listed.begin(), listed.end(), name) == listed.end()) {
        unlisted.push_back(name);
      }
    }
    // Directory order is unspecified; sorting keeps the output the same from run to run.
    std::sort(unlisted.begin(), unlisted.end());
    for (const std::string& name : unlisted) {
      std::printf("%s: no level list names it: it is never played (%s)\n", name.c_str(),
                  kLevelManagerPath);
      ++problems;
    }
  } else {
    for (const std::string& file : files) levels.emplace_back(file, file);
  }
  // Each problem is said once, in the check's own line: the loader's log would say it again.
  engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
  // `name` is for printing and `path` for opening: a listed level shows as "levels/A.json" but is
  // read under the assets folder, while a file from the command line is used for both as typed.
  for (const auto& [name, path] : levels) {
    for (const LevelProblem& problem : CheckLevelFile(path, assets, rules)) {
      std::printf("%s\n", FormatLevelProblem(name, problem).c_str());
      ++problems;
    }
  }
  engine::Log::SetSink({});
  if (problems == 0) {
    std::printf("%zu level%s: no problems\n", levels.size(), levels.size() == 1 ? "" : "s");
    return 0;
  }
  std::fprintf(stderr, "swerveshot levels check: %zu problem%s\n", problems,
               problems == 1 ? "" : "s");
  return 1;
}

// Takes a whole integer as a place in the ordered list and anything else as a path: "3" draws
// ordered[2], but "3.json" is a file.
int Draw(engine::AssetLibrary& assets, const std::string& level, const std::string& out) {
  std::string error;
  std::string path = level;
  int number = 0;
  if (ParseInteger(level, number)) {
    std::optional<LevelList> shipped = ShippedLevels(assets, &error);
    if (!shipped) return Fail(error, 1);
    // The test for less than 1 comes first, so the cast to size_t never sees a negative number. A
    // number out of range is a bad argument, hence exit code 2 where the other failures give 1.
    if (number < 1 || static_cast<size_t>(number) > shipped->ordered.size()) {
      return Fail("there is no level " + level + " (the ordered list has " +
                      std::to_string(shipped->ordered.size()) + ")",
                  2);
    }
    path = assets.Folder() + "/" + shipped->ordered[number - 1];
  }
  if (!DrawLevel(path, assets, out, &error)) return Fail(error, 1);
  return 0;
}

}  // namespace

int RunLevelTools(int argc, char** argv) {
  // Comes before the argument count is tested, so a request for help is answered even when no tool
  // is named.
  if (std::optional<int> answered =
          AnswerHelpOrVersion(argc, argv, 1, "swerveshot levels", LevelsUsage())) {
    return *answered;
  }
  if (argc < 2) {
    std::fprintf(stderr, "swerveshot levels: name a tool\n%s", LevelsUsage());
    return 2;
  }
  const std::string_view tool = argv[1];
  std::string assetsDir = GameAssetsFolder();
  std::vector<std::string> files;
  std::string out;
  std::string error;
  CommandLine line(argc, argv, 2);
  // `--out` is matched for draw alone; given to check it ends as Unknown. Bare words collect in
  // `files`, while an empty argument or one that starts with '-' is refused.
  auto read = [&](std::string_view arg) {
    if (arg == "--assets") return line.Text(assetsDir);
    if (arg == "--out" && tool == "draw") return line.Text(out);
    if (!arg.empty() && arg[0] != '-') {
      files.emplace_back(arg);
      return CommandLine::Option::Good;
    }
    return CommandLine::Option::Unknown;
  };
  if (tool != "check" && tool != "draw") {
    error = "unknown tool '" + std::string(tool) + "'";
  } else {
    line.Parse(read, &error);
  }
  // Tested only while `error` is empty, so an earlier message is not replaced. Check has no such
  // rule, since no file at all means the shipped levels.
  if (error.empty() && tool == "draw" && (files.size() != 1 || out.empty())) {
    error = "draw needs one LEVEL and --out FILE.png";
  }
  if (!error.empty()) {
    std::fprintf(stderr, "swerveshot levels: %s\n%s", error.c_str(), LevelsUsage());
    return 2;
  }
  // Looked at before the library is built, so a mistyped --assets is reported as a bad command
  // line and not as a level that fails to load.
  std::error_code code;
  if (!std::filesystem::is_directory(assetsDir, code)) {
    return Fail("no assets folder at " + assetsDir, 2);
  }
  TolvekGame::RegisterGameTypes();
  engine::AssetLibrary assets(assetsDir);
  if (tool == "check") return Check(assets, files);
  return Draw(assets, files[0], out);
}

}  // namespace app
