/*
 * Replaces a file by writing a complete temporary copy and renaming it over the old one. Reading,
 * backing up and moving aside work on the full paths that callers pass in.
 */
#include "game/flow/RecordFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace TolvekCore::Managers::RecordFile {

namespace fs = std::filesystem;

std::string& PersistentDataFolder() {
  static std::string folder = ".";
  return folder;
}

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string BackupPath(const std::string& path) {
  return path + ".bak";
}

bool WriteWhole(const std::string& path, const std::string& text) {
  std::error_code error;
  const std::string temporary = path + ".tmp";
  {
    // The inner block closes the stream before the rename, which some platforms refuse for an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    // Leaves before the old file or its backup is touched.
    if (!out) return false;
  }
  // Copied, not renamed, so the old file stays at its path until the final rename.
  if (fs::exists(path, error))
    fs::copy_file(path, BackupPath(path), fs::copy_options::overwrite_existing, error);
  fs::rename(temporary, path, error);
  return !error;
}

std::string MoveAside(const std::string& path) {
  const std::string aside = path + ".corrupt";
  std::error_code error;
  fs::rename(path, aside, error);
  return aside;
}

}  // namespace TolvekCore::Managers::RecordFile
