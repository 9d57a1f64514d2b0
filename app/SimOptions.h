#pragma once
// Options of `swerveshot sim`, the headless level simulator.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct SimOptions {
  enum class Until { Win, Fail, End };

  std::string assetsDir;  // empty: the project's assets folder
  std::string dataDir;    // empty: the process's data folder
  uint64_t seed = 1;
  std::optional<int> level;        // an index of the ordered list; default: the saved one
  std::string levelFile;           // a level template to play over and over instead of the lists
  std::optional<int64_t> frames;   // stop after this many frames
  std::optional<Until> until;      // stop at the first win, fail or either
  double maxSeconds = 600.0;       // of simulated time
  std::optional<int> levels;       // stop once this many levels have ended
  std::string inputScript;         // frame-stamped input
  bool tap = false;                // tap once at the first frame each level waits for it
  std::optional<double> winAfter;  // press N this long after each level's first tap
  std::string tracePath;           // "-": standard output
  bool intro = false;              // start at the logo scene
  bool autoplay = false;           // the bot plays (it does its own tapping)
  std::string reportPath;          // the per-level report as JSON
  std::string replayPath;          // a recorded run to play back frame for frame
};

// Parses the arguments after "sim"; on a bad option returns nothing and sets `error`.
std::optional<SimOptions> ParseSimOptions(int argc, char** argv, std::string* error);
const char* SimUsage();

}  // namespace app
