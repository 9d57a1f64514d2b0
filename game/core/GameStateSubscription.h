#pragma once
// A component's listener on the game state handler's change event, held so that the component
// can end it when it is disabled or destroyed: the handler outlives levels, and a listener left
// behind would run against a destroyed object. Ending it when the handler is gone already is
// harmless.
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "game/core/GameStateHandler.h"

namespace TolvekCore::Utility {

class GameStateSubscription {
 public:
  GameStateSubscription() = default;
  GameStateSubscription(const GameStateSubscription&) = delete;
  GameStateSubscription& operator=(const GameStateSubscription&) = delete;
  ~GameStateSubscription() { End(); }

  // Listens on the current handler, unless already listening or there is none.
  void Begin(std::function<void(GameState)> listener) {
    if (_listener) return;
    GameStateHandler* handler = GameStateHandler::Instance();
    if (!handler) return;
    _handler = handler;
    _listener = handler->OnGameStateChanged.Add(std::move(listener));
  }

  void End() {
    if (_handler) _handler->OnGameStateChanged.Remove(_listener);
    _handler = nullptr;
    _listener = {};
  }

  bool Active() const { return static_cast<bool>(_listener); }

 private:
  engine::Handle<GameStateHandler> _handler;
  engine::ListenerId _listener;
};

}  // namespace TolvekCore::Utility
