#pragma once
// Frame-stamped input as JSON lines, one event a line:
//   {"frame": 12, "type": "down", "x": 540, "y": 1500}
//   {"frame": 13, "type": "move", "x": 560, "y": 1500, "finger": 1}
//   {"frame": 40, "type": "key", "key": "N"}
// Frames count from 0 at the start of the run; "finger" is 0 unless given.
// The same format is what a run records, so a replay reproduces the run exactly.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputScript {
 public:
  // Parses the text; on failure returns nothing and sets `error` to "line N: what is wrong".
  static std::optional<InputScript> Parse(std::string_view text, std::string* error);
  static std::optional<InputScript> Load(const std::string& path, std::string* error);

  static std::string FormatLine(const InputEvent& e);

  void Add(const InputEvent& e);
  const std::vector<InputEvent>& Events() const { return _events; }
  // The events stamped with `frame`, in their order in the script.
  std::span<const InputEvent> EventsAt(int64_t frame) const;
  std::string ToText() const;

 private:
  std::vector<InputEvent> _events;  // kept sorted by frame, stable
};

}  // namespace engine
