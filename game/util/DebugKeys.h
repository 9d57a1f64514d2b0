#pragma once
// The switches and the title of the developer logger; debug logging is off in this game.
#include "engine/math/Color.h"

namespace TolvekCore::Debugging {

struct DebugKeys {
  static constexpr bool EnableDebug = false;
  static constexpr const char* Title = "TOLVEK";
  static constexpr engine::Color TitleColor{1.0f, 0.95f, 0.28f, 1.0f};
};

}  // namespace TolvekCore::Debugging
