/*
 * Connects an event asset with the components that react to it. A listener adds itself when
 * enabled and removes itself when disabled, and firing the event invokes the response of each live
 * listener.
 */
#include "game/core/GameEvent.h"

#include <algorithm>

namespace TolvekCore::EventSystemHandler {

void GameEvent::AddListener(GameEventListener* listener) {
  listeners.emplace_back(listener);
}

void GameEvent::RemoveListener(GameEventListener* listener) {
  auto it = std::find(listeners.begin(), listeners.end(), listener);
  if (it != listeners.end()) listeners.erase(it);
}

void GameEvent::Fire() const {
  OnEvent.Invoke();
  // A response may add or remove listeners: walk a copy.
  const std::vector<engine::Handle<GameEventListener>> current = listeners;
  for (const engine::Handle<GameEventListener>& listener : current) {
    // A listener destroyed by an earlier response is skipped; one merely removed is still called
    // this round.
    if (listener) listener->response.Invoke();
  }
}

void GameEventListener::OnEnable() {
  if (eventToListen) eventToListen->AddListener(this);
}

void GameEventListener::OnDisable() {
  if (eventToListen) eventToListen->RemoveListener(this);
}

}  // namespace TolvekCore::EventSystemHandler
