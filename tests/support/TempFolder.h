#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test; and reading a whole file in a test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/AtomicFile.h"

namespace testing_support {

// The file's contents; empty when it cannot be read.
inline std::string ReadText(const std::string& path) {
  std::string text;
  engine::AtomicFile::Read(path, text);
  return text;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "swerveshot-XXXXXX").string();
    _path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return _path; }
  std::string operator/(const std::string& name) const { return _path + "/" + name; }

  // Writes `contents` to a file inside the folder, creating its subfolders.
  void Write(const std::string& name, const std::string& contents) const {
    std::filesystem::path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
  }
  std::string Read(const std::string& name) const { return ReadText(*this / name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(*this / name); }

 private:
  std::string _path;
};

}  // namespace testing_support
