/*
 * Connects an object's virtual reactions to its two detectors and to the game state, and
 * disconnects them together. Awake makes the connections; RemoveAllListener undoes them when the
 * game finishes, when the object is destroyed, or when a derived class wants to stop early. A
 * derived class that overrides Awake has to call this one, or none of its reactions run.
 */
#include "game/track/BaseInteractable.h"

#include "engine/scene/GameObject.h"

namespace TolvekGame::InGame::Interactable {

using TolvekCore::Utility::GameState;

void BaseInteractable::Awake() {
  if (Player::PlayerDetector* detector = playerDetector.Get()) {
    detector->TriggerEnter.Add(this, &BaseInteractable::PlayerTriggerEnter);
    detector->TriggerExit.Add(this, &BaseInteractable::PlayerTriggerExit);
  }
  if (BulletDetector* detector = bulletDetector.Get()) {
    detector->TriggerEnter.Add(this, &BaseInteractable::BulletTriggerEnter);
    detector->TriggerExit.Add(this, &BaseInteractable::BulletTriggerExit);
  }
  _gameState.Begin([this](GameState state) { OnGameStateChanged(state); });
  _listening = true;
}

void BaseInteractable::OnDestroy() {
  RemoveAllListener();
}

void BaseInteractable::OnGameStateChanged(GameState state) {
  if (state != GameState::Finished) return;
  RemoveAllListener();
  // Runs after the listeners are gone, so an override finds IsListening() false and gets no
  // further detector events.
  GameStateFinished();
}

void BaseInteractable::RemoveAllListener() {
  // This can run twice, for example at Finished and again on destruction, so each step has to
  // tolerate an earlier removal.
  _gameState.End();
  if (Player::PlayerDetector* detector = playerDetector.Get()) {
    detector->TriggerEnter.Remove(this, &BaseInteractable::PlayerTriggerEnter);
    detector->TriggerExit.Remove(this, &BaseInteractable::PlayerTriggerExit);
  }
  if (BulletDetector* detector = bulletDetector.Get()) {
    detector->TriggerEnter.Remove(this, &BaseInteractable::BulletTriggerEnter);
    detector->TriggerExit.Remove(this, &BaseInteractable::BulletTriggerExit);
  }
  _listening = false;
}

void BaseInteractable::FindBulletDetector() {
  bulletDetector = GetGameObject().GetComponent<BulletDetector>();
}

void BaseInteractable::FindPlayerDetector() {
  playerDetector = GetGameObject().GetComponent<Player::PlayerDetector>();
}

}  // namespace TolvekGame::InGame::Interactable
