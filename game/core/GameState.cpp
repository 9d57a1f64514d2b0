#include "game/core/GameState.h"

namespace TolvekCore::Utility {

std::string GameStateName(GameState state) {
  switch (state) {
    case GameState::GameStarted:
      return "GameStarted";
    case GameState::Init:
      return "Init";
    case GameState::InGame:
      return "InGame";
    case GameState::Paused:
      return "Paused";
    case GameState::Bonus:
      return "Bonus";
    case GameState::Finished:
      return "Finished";
    case GameState::Store:
      return "Store";
    case GameState::SimulationInGame:
      return "SimulationInGame";
  }
  return std::to_string(static_cast<int>(state));
}

}  // namespace TolvekCore::Utility
