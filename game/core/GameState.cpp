/*
 * Turns a state into text, falling back to digits: 9 names no state and gives "9".
 */
#include "game/core/GameState.h"

namespace TolvekCore::Utility {

std::string GameStateName(GameState state) {
  std::string_view name = engine::EnumToName(state);
  return name.empty() ? std::to_string(static_cast<int>(state)) : std::string(name);
}

}  // namespace TolvekCore::Utility
