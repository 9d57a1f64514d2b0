/*
 * Keeps one handler reachable through a shared handle and publishes its state changes. A handler
 * registers itself on Awake, replacing an earlier one, and the accessor searches the current world
 * only when the handle gives nothing.
 */
#include "game/core/GameStateHandler.h"

#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "game/core/TraceSink.h"

namespace TolvekCore::Utility {

namespace {
engine::Handle<GameStateHandler> g_instance;
}

GameStateHandler* GameStateHandler::Instance() {
  if (GameStateHandler* registered = g_instance.Get()) return registered;
  engine::World* world = engine::World::CurrentOrNull();
  g_instance = world ? world->FindFirstObjectOfType<GameStateHandler>() : nullptr;
  return g_instance.Get();
}

void GameStateHandler::Awake() {
  g_instance = this;
}

void GameStateHandler::ChangeGameState(GameState toState) {
  // Setting the current state again leaves the previous state untouched too.
  if (toState == _currentState) return;
  _previousState = _currentState;
  _currentState = toState;
  if (Diagnostics::TraceSink* sink = Diagnostics::CurrentTraceSink()) {
    sink->GameStateChanged(static_cast<int>(_previousState), static_cast<int>(_currentState));
  }
  // If a listener changes the state again, later listeners still receive this call's value, while
  // CurrentState already gives the newer one.
  OnGameStateChanged.Invoke(toState);
}

}  // namespace TolvekCore::Utility
