#pragma once
#include <cstdint>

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

// When a component initializes.
enum class InitType : int32_t { Awake = 0, Enable = 1, Start = 2, Manually = 3 };

// In which tick a component updates.
enum class UpdateType : int32_t { Empty = -1, Normal = 0, Fixed = 1, Late = 2 };

}  // namespace TolvekCore::Utility
