#pragma once
// Owner of the game's top-level state. Gameplay reads CurrentState or listens to
// OnGameStateChanged instead of polling clocks or the level.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/GameState.h"

namespace TolvekCore::Utility {

class GameStateHandler : public engine::Component {
 public:
  // The registered handler; when none is registered or it has been destroyed, the first active one
  // in the loaded scenes (then registered), or null.
  static GameStateHandler* Instance();

  GameState CurrentState() const { return _currentState; }
  GameState PreviousState() const { return _previousState; }

  // No change, no event. Both fields are updated before any listener runs.
  void ChangeGameState(GameState toState);

  engine::Event<GameState> OnGameStateChanged;

  void Awake() override;

 private:
  GameState _currentState = GameState::GameStarted;
  GameState _previousState = GameState::GameStarted;
};

}  // namespace TolvekCore::Utility
