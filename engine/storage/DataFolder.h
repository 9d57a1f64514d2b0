#pragma once
// The persistent data folder, where save records and preferences live. Chosen once at start:
// `--data-dir DIR` (or `--data-dir=DIR`) on the command line, else SWERVESHOT_DATA_DIR, else
// $XDG_DATA_HOME/swerveshot (when XDG_DATA_HOME is an absolute path), else
// ~/.local/share/swerveshot. The web build maps the folder onto browser storage.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class DataFolder {
 public:
  using Environment = std::function<const char*(const char* name)>;

  // The folder the arguments and environment select; creates nothing.
  static std::string Choose(const std::vector<std::string>& args, const Environment& environment);
  static std::string Choose(const std::vector<std::string>& args);

  // The process-wide folder; set by the host at start-up (the default is chosen from the
  // environment alone).
  static const std::string& Path();
  static void SetPath(std::string path);

  // Creates the folder and its parents; false with a message when that fails or when something
  // other than a folder stands at the path.
  static bool Ensure(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
