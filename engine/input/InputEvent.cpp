/*
 * Converts keys to and from the names used in text through one table indexed by key value.
 */
#include "engine/input/InputEvent.h"

#include <array>

namespace engine {

namespace {
// The order has to follow Key exactly, as the position of a name is the key's value.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "",          "A",   "B",         "C",          "D",       "E",        "F",     "G",
    "H",         "I",   "J",         "K",          "L",       "M",        "N",     "O",
    "P",         "Q",   "R",         "S",          "T",       "U",        "V",     "W",
    "X",         "Y",   "Z",         "0",          "1",       "2",        "3",     "4",
    "5",         "6",   "7",         "8",          "9",       "Space",    "Enter", "Escape",
    "Backspace", "Tab", "LeftArrow", "RightArrow", "UpArrow", "DownArrow"};
}  // namespace

Key KeyFromName(std::string_view name) {
  // Starts past the entry for Unknown, which is the answer when no name matches.
  for (size_t i = 1; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  return Key::Unknown;
}

std::string_view KeyName(Key key) {
  size_t i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace engine
