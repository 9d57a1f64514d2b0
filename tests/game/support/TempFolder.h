#pragma once
// A fresh folder under the system's temporary folder, removed with its contents at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game_testing {

class TempFolder {
 public:
  TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Unique per run: builds of several checkouts may run the same test at the same time.
    std::string pattern =
        (std::filesystem::temp_directory_path() /
         (std::string("swerveshot-") + test->test_suite_name() + "-" + test->name() + "-XXXXXX"))
            .string();
    _path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return _path.string(); }
  std::string File(const std::string& name) const { return (_path / name).string(); }

 private:
  std::filesystem::path _path;
};

}  // namespace game_testing
