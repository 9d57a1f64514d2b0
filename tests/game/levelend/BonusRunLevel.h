#pragma once
// The test level of the level-end tests: a road, the player at its start, and a level end 50 units
// down it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/storage/AtomicFile.h"

namespace levelend_testing {

constexpr float kLevelEndZ = 50.0f;

inline std::shared_ptr<const engine::Template> BonusRunLevel(engine::AssetLibrary& library) {
  const std::string path = std::string(SWERVESHOT_LEVELEND_LEVELS_DIR) + "/BonusRun.json";
  std::string text;
  EXPECT_EQ(engine::AtomicFile::Read(path, text), engine::AtomicFile::ReadResult::Ok) << path;
  return library.ParseTemplate(path, text);
}

}  // namespace levelend_testing
