/*
 * Each zone hands its authored values to the player on entry, or to the game state handler for a
 * mode switch. A missing target object or handler leaves that call out without an error. The held
 * speed needs a pair of calls: entry turns it on and exit turns it off.
 */
#include "game/track/Zones.h"

#include "game/core/GameStateHandler.h"
#include "game/input/PlayerManager.h"

namespace TolvekGame::InGame::Interactable {

void DropInteractable::PlayerTriggerEnter(Player::PlayerManager& player) {
  if (engine::GameObject* target = targetTransform.Get()) {
    player.Drop(target->GetTransform(), cartesianGetter);
  }
}

void RampInteractable::PlayerTriggerEnter(Player::PlayerManager& player) {
  if (engine::GameObject* target = targetTransform.Get()) {
    player.Jump(target->GetTransform(), targetCartesianGetter, rampOffset, changeCamera);
  }
  // Outside the target check, so the ramp stops listening after its first entry even when no jump
  // was started.
  RemoveAllListener();
}

void SpeedZoneInteractable::PlayerTriggerEnter(Player::PlayerManager& player) {
  player.SpeedBoost(power, duration);
  RemoveAllListener();
}

void SpeedOverrideZoneInteractable::PlayerTriggerEnter(Player::PlayerManager& player) {
  player.OverrideSpeed(speedValue, true);
}

void SpeedOverrideZoneInteractable::PlayerTriggerExit(Player::PlayerManager& player) {
  player.OverrideSpeed(0.0f, false);
}

void PlayerModeSwitcherInteractable::PlayerTriggerEnter(Player::PlayerManager& /*player*/) {
  if (auto* state = TolvekCore::Utility::GameStateHandler::Instance()) {
    state->ChangeGameState(targetGameState);
  }
}

}  // namespace TolvekGame::InGame::Interactable
