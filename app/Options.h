#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace app {

struct Options {
  bool headless = false;
  int64_t frames = -1;  // negative: until the platform quits
  uint64_t seed = 1;
  std::optional<engine::Vector2Int>
      screen;                       // default: a phone's screen headless, a window otherwise
  std::string scene;                // empty: the game from its logo scene
  std::string inputScript;          // replayed by the headless platform
  std::string recordPath;           // where to write this run as a replay
  std::string tracePath;            // the game's flow as JSON lines ("-": standard output)
  std::vector<float> frameSeconds;  // headless frames take these lengths in turn
  std::string dataDir;              // empty: chosen from the environment
  bool log = false;
  std::string screenshotPath;  // a PNG of the last frame
};

// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string* error);
const char* Usage();

}  // namespace app
