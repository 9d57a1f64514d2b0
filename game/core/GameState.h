#pragma once
#include <cstdint>
#include <string>

namespace TolvekCore::Utility {

// The game's one top-level state.
enum class GameState : int32_t {
  GameStarted = -1,
  Init = 0,
  InGame = 1,
  Paused = 2,
  Bonus = 3,
  Finished = 4,
  Store = 5,
  SimulationInGame = 6,
};

// The state's name ("InGame"), or its number for a value that names no state.
std::string GameStateName(GameState state);

}  // namespace TolvekCore::Utility
