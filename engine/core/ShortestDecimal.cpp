#include "engine/core/ShortestDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// Room for any %g of a double (the compiler cannot see that the digits stay below 18).
constexpr size_t kTextSize = 320;

// The fewest significant digits (up to `most`) whose %g text reads back as `value`.
template <typename T, typename Parse>
int ShortestDigits(T value, int most, Parse parse, char (&text)[kTextSize]) {
  int digits = 1;
  for (; digits < most; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (parse(text) == value) return digits;
  }
  std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
  return digits;
}

}  // namespace

std::string ShortestDecimal(float value) {
  char text[kTextSize];
  ShortestDigits(
      value, 9, [](const char* t) { return std::strtof(t, nullptr); }, text);
  return text;
}

std::string ShortestDecimal(double value, bool plain) {
  char text[kTextSize];
  const int digits = ShortestDigits(
      value, 17, [](const char* t) { return std::strtod(t, nullptr); }, text);
  if (plain && std::isfinite(value)) {
    const int exponent =
        value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (exponent >= -5 && exponent < 15) {
      std::snprintf(text, sizeof text, "%.*f", std::max(0, digits - 1 - exponent), value);
    }
  }
  return text;
}

double ShortDouble(float value) {
  if (!std::isfinite(value)) return value;
  return std::strtod(ShortestDecimal(value).c_str(), nullptr);
}

}  // namespace engine
