#pragma once
// A recorded run that plays back frame for frame: what it started from (the seed, the screen,
// the first scene and the data folder's files) and, for every frame, its time step, the screen
// size when it changed, and its input. A bug report that carries one carries its reproduction.
//
// The file is JSON lines. The first is the start; then one line a frame, in order from 0, and the
// frame's input events in the input script format after it:
//   {"replay": 1, "seed": 1, "screen": [540, 960], "scene": "Logo", "data": {"CoreSaveFile.tolvek":
//   "..."}}
//   {"frame": 0, "dt": 0.016666668}
//   {"frame": 1, "dt": 0.017012, "screen": [600, 960]}
//   {"frame": 1, "type": "down", "x": 270, "y": 750}
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/math/Vector2.h"
#include "engine/platform/HostLoop.h"

namespace app {

struct Replay {
  static constexpr int kVersion = 1;

  uint64_t seed = 1;
  std::string scene;
  // The data folder's files at the start, by name.
  std::vector<std::pair<std::string, std::string>> data;
  std::vector<engine::FrameStep> frames;
  engine::InputScript input;

  // Parses a replay file's text; on failure nothing, with `error` saying which line and what.
  static std::optional<Replay> Parse(std::string_view text, std::string* error);
  static std::optional<Replay> Load(const std::string& path, std::string* error);
  std::string ToText() const;

  // Reads the files directly in `folder` (a file that is not UTF-8 text is left out, with a
  // warning), and writes them back into another.
  void SnapshotData(const std::string& folder);
  bool RestoreData(const std::string& folder, std::string* error) const;
};

}  // namespace app
