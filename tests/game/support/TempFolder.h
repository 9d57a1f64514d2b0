#pragma once
// A fresh folder under the system's temporary folder, removed with its contents at the end. The
// name carries the process id, so the same test run by two checkouts at once gets two folders.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace game_testing {

class TempFolder {
 public:
  TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    _path = std::filesystem::temp_directory_path() /
            (std::string("swerveshot-") + test->test_suite_name() + "-" + test->name() + "-" +
             std::to_string(getpid()));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~TempFolder() { std::filesystem::remove_all(_path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return _path.string(); }
  std::string File(const std::string& name) const { return (_path / name).string(); }

 private:
  std::filesystem::path _path;
};

}  // namespace game_testing
