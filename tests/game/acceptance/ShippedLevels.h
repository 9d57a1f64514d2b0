#pragma once
// The levels the game ships: every file the level manager's lists name, so a test over them
// covers a new level as soon as it is listed.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace acceptance {

struct ShippedLevel {
  std::string path;  // under the assets folder
  std::string list;  // "levelList" or "randomLevelList"
  int index;
};

inline std::vector<ShippedLevel> ShippedLevels() {
  const nlohmann::json manager = nlohmann::json::parse(testing_support::ReadText(
      std::string(SWERVESHOT_ASSETS_DIR) + "/managers/LevelManager.json"));
  const nlohmann::json* fields = nullptr;
  for (const nlohmann::json& component : manager["components"]) {
    if (component["type"] == "LevelManager") fields = &component;
  }
  std::vector<ShippedLevel> levels;
  if (!fields) return levels;
  for (const char* list : {"levelList", "randomLevelList"}) {
    int index = 0;
    for (const nlohmann::json& path : (*fields)[list]) levels.push_back({path, list, index++});
  }
  return levels;
}

}  // namespace acceptance
