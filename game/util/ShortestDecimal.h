#pragma once
// Number labels: the shortest decimal that reads back as the same float (0.1f as "0.1", 2.0f as
// "2"). The web toolchain's library has no floating-point to_chars, so this is the one place
// that finds it.
#include <string>

namespace TolvekGame::Utility {

std::string ShortestDecimal(float value);

}  // namespace TolvekGame::Utility
