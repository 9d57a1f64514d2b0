/*
 * Tries one to nine significant digits and stops at the first text that strtof turns back into the
 * same float.
 */
#include "game/util/ShortestDecimal.h"

#include <cstdio>
#include <cstdlib>

namespace TolvekGame::Utility {

std::string ShortestDecimal(float value) {
  char text[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  // A NaN never equals itself, so it gets here after all nine tries.
  return text;
}

}  // namespace TolvekGame::Utility
