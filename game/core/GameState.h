#pragma once
#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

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

template <>
struct engine::EnumNames<TolvekCore::Utility::GameState> {
  using GameState = TolvekCore::Utility::GameState;
  static constexpr EnumName<GameState> values[] = {
      {GameState::GameStarted, "GameStarted"},
      {GameState::Init, "Init"},
      {GameState::InGame, "InGame"},
      {GameState::Paused, "Paused"},
      {GameState::Bonus, "Bonus"},
      {GameState::Finished, "Finished"},
      {GameState::Store, "Store"},
      {GameState::SimulationInGame, "SimulationInGame"}};
};
