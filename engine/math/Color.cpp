/*
 * Parses hex color text into float channels, giving nothing for a wrong length or a non-hex digit.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  int digits[8];
  // Checked before the loop so that the writes stay within the eight digits.
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    digits[i] = HexDigit(text[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  auto channel = [&](int hi, int lo) { return static_cast<float>(hi * 16 + lo) / 255.0f; };
  // The short form doubles its digits, so "#f80" equals "#ff8800": 255, 136 and 0 over 255, with
  // alpha 1.
  if (text.size() == 3) {
    return Color{channel(digits[0], digits[0]), channel(digits[1], digits[1]),
                 channel(digits[2], digits[2]), 1.0f};
  }
  Color c{channel(digits[0], digits[1]), channel(digits[2], digits[3]),
          channel(digits[4], digits[5]), 1.0f};
  if (text.size() == 8) c.a = channel(digits[6], digits[7]);
  return c;
}

}  // namespace engine
