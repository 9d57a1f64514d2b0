#pragma once
// The test level of the level-end tests: a road, the player at its start, and a level end 50 units
// down it.
#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "tests/support/TempFolder.h"

namespace levelend_testing {

constexpr float kLevelEndZ = 50.0f;

inline std::shared_ptr<const engine::Template> BonusRunLevel(engine::AssetLibrary& library) {
  const std::string path = std::string(SWERVESHOT_LEVELEND_LEVELS_DIR) + "/BonusRun.json";
  return library.ParseTemplate(path, testing_support::ReadText(path));
}

}  // namespace levelend_testing
