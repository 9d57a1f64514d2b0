#pragma once
// A whole command-line value as an integer.
#include <charconv>
#include <string_view>

namespace app {

template <typename T>
bool ParseInteger(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace app
