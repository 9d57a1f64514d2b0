/*
 * Picks a folder path from command-line arguments, then environment variables, then a relative
 * fallback, and keeps the process's choice in one static string. Choosing only builds text; Ensure
 * is the step that touches the disk, and it works on the path it is given, not on the stored one.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kFolderName = "swerveshot";

// The default is worked out on the first call, even when that call comes from SetPath, which then
// overwrites it.
std::string& CurrentPath() {
  static std::string path = DataFolder::Choose({});
  return path;
}

// An unset variable arrives as null, which std::string must not be built from; here unset and
// empty become the same.
std::string NonEmpty(const char* value) {
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string DataFolder::Choose(const std::vector<std::string>& args,
                               const Environment& environment) {
  const std::string flag = "--data-dir";
  for (size_t i = 0; i < args.size(); ++i) {
    // The first match wins. A trailing flag with no value after it is skipped, so the environment
    // decides.
    if (args[i] == flag && i + 1 < args.size()) return args[i + 1];
    if (args[i].rfind(flag + "=", 0) == 0) return args[i].substr(flag.size() + 1);
  }
  if (std::string dir = NonEmpty(environment("SWERVESHOT_DATA_DIR")); !dir.empty()) return dir;
  // Relative XDG paths are invalid by the XDG rules and are ignored.
  if (std::string xdg = NonEmpty(environment("XDG_DATA_HOME")); !xdg.empty() && xdg[0] == '/') {
    return xdg + "/" + kFolderName;
  }
  if (std::string home = NonEmpty(environment("HOME")); !home.empty()) {
    return home + "/.local/share/" + kFolderName;
  }
  // With no usable variable the result is relative, so it depends on the working directory.
  return std::string(kFolderName) + "-data";
}

std::string DataFolder::Choose(const std::vector<std::string>& args) {
  return Choose(args, [](const char* name) { return std::getenv(name); });
}

const std::string& DataFolder::Path() {
  return CurrentPath();
}

void DataFolder::SetPath(std::string path) {
  CurrentPath() = std::move(path);
}

bool DataFolder::Ensure(const std::string& path, std::string* error) {
  std::error_code code;
  std::filesystem::create_directories(path, code);
  if (code) {
    if (error) *error = "cannot create data folder " + path + ": " + code.message();
    return false;
  }
  if (!std::filesystem::is_directory(path, code)) {
    if (error) *error = "data folder " + path + " is not a folder";
    return false;
  }
  return true;
}

}  // namespace engine
