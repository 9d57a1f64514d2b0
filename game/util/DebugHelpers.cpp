/*
 * Builds rich-text strings in which every colour becomes eight hex digits inside a colour tag. One
 * GetMessage wraps the whole text in a given colour; the other scans it for colour groups and
 * wraps each group alone, using ReadColourGroup to find where a group ends.
 */
#include "game/util/DebugHelpers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/util/DebugKeys.h"

namespace TolvekCore::Debugging::DebugHelpers {

namespace {

std::string Title() {
  return "<color=#" + GetColor(DebugKeys::TitleColor) + "> <<" + DebugKeys::Title + ">> </color>";
}

// Reads "RGBA(r, g, b, a)" at the start of `text`; its length, or 0 when it is not one.
size_t ReadColourGroup(std::string_view text, engine::Color& colour) {
  constexpr std::string_view kOpen = "RGBA(";
  if (text.substr(0, kOpen.size()) != kOpen) return 0;
  const size_t close = text.find(')');
  if (close == std::string_view::npos) return 0;
  // strtof needs a terminated string, which a view does not promise, and the copy also keeps it
  // from reading past the bracket.
  const std::string inner(text.substr(kOpen.size(), close - kOpen.size()));
  float channels[4];
  const char* cursor = inner.c_str();
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    channels[i] = std::strtof(cursor, &end);
    if (end == cursor) return 0;
    cursor = end;
    while (*cursor == ' ') ++cursor;
    // A comma must follow each of the first three numbers, so "RGBA(1, 0, 0)" returns 0 and is
    // left as plain text.
    if (i < 3 && *cursor++ != ',') return 0;
  }
  if (*cursor != '\0') return 0;
  colour = {channels[0], channels[1], channels[2], channels[3]};
  return close + 1;
}

}  // namespace

std::string GetColor(engine::Color colour) {
  auto byte = [](float channel) {
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    // A channel of 0.5 gives 127.5, which rounds to 128 and prints as 80.
    return static_cast<unsigned>(std::lround(clamped * 255.0f));
  };
  // Eight digits and the terminator; the clamp keeps each channel to two digits.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b),
                byte(colour.a));
  return hex;
}

std::string GetPureMessage(std::string_view text, engine::Color colour) {
  return "<color=#" + GetColor(colour) + ">" + std::string(text) + "</color>";
}

std::string GetMessage(std::string_view text, engine::Color colour) {
  return Title() + GetPureMessage(text, colour);
}

std::string GetMessage(std::string_view text) {
  std::string coloured;
  for (size_t i = 0; i < text.size();) {
    engine::Color colour;
    if (const size_t length = ReadColourGroup(text.substr(i), colour)) {
      coloured += GetPureMessage(text.substr(i, length), colour);
      i += length;
    } else {
      // Text that is not a group advances by one character, so a later group is still found.
      coloured += text[i++];
    }
  }
  return Title() + " " + coloured;
}

}  // namespace TolvekCore::Debugging::DebugHelpers
