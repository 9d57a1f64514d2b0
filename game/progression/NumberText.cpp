/*
 * Tries one significant digit, then more, until the text parses back to the same float, then
 * rewrites everyday magnitudes in fixed notation.
 */
#include "game/progression/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace TolvekGame::InGame {

std::string NumberText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[64];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  const int exponent =
      value == 0.0f ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  if (exponent >= -5 && exponent < 15) {
    // 150 needs 2 digits ("1.5e+02") and has exponent 2, so decimals is -1, held to 0, which
    // prints "150".
    const int decimals = digits - 1 - exponent;
    std::snprintf(text, sizeof text, "%.*f", decimals > 0 ? decimals : 0,
                  static_cast<double>(value));
  }
  return text;
}

}  // namespace TolvekGame::InGame
