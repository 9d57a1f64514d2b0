/*
 * Decides what happens at a road gap: a player falling into it fails the level, and one who has
 * passed it gets its collider turned off. Both outcomes arrive as detector events, which are
 * subscribed while the component is enabled and dropped when it is disabled.
 */
#include "game/input/EmptyRoad.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameStateHandler.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/flow/Level.h"
#include "game/input/PlayerManager.h"

namespace TolvekGame::InGame {

using TolvekCore::Helpers::TolvekObjectHelper;

void EmptyRoad::OnEnable() {
  _instanceId = GetGameObject().GetInstanceID();
  TolvekObjectHelper::AddObj<EmptyRoad>(this);
  if (levelEndPlayerDetector) {
    levelEndPlayerDetector->Initialize();
    _farAwayListener =
        levelEndPlayerDetector->OnFarAwayInteraction.Add([this] { PlayerFarAway(); });
  }
  if (playerDetector) {
    _enterListener = playerDetector->TriggerEnter.Add(
        [this](Player::PlayerManager& player) { PlayerEnter(player); });
  }
}

void EmptyRoad::OnDisable() {
  TolvekObjectHelper::RemoveObj<EmptyRoad>(this);
  if (playerDetector) playerDetector->TriggerEnter.Remove(_enterListener);
  if (levelEndPlayerDetector) levelEndPlayerDetector->OnFarAwayInteraction.Remove(_farAwayListener);
  // Clearing the ids keeps a later disable from using an old subscription.
  _enterListener = {};
  _farAwayListener = {};
}

void EmptyRoad::PlayerFarAway() {
  Player::PlayerManager* player = Player::PlayerManager::Instance();
  // A falling player keeps the collider enabled; without a player instance it is disabled.
  if (player && player->IsFall()) return;
  if (myCollider) myCollider->SetEnabled(false);
}

void EmptyRoad::PlayerEnter(Player::PlayerManager& /*player*/) {
  // Each of the player's colliders enters on its own; the level fails once.
  if (_failed) return;
  // Disabling and enabling the component does not clear this flag, so the gap still fails the
  // level only once.
  _failed = true;
  // The state becomes Finished before the level announces the failure, so handlers of the failure
  // run after the change.
  if (auto* state = TolvekCore::Utility::GameStateHandler::Instance()) {
    state->ChangeGameState(TolvekCore::Utility::GameState::Finished);
  }
  if (auto* level = TolvekCore::Helpers::Singleton::Get<Level>()) level->FireLevelFailStartedCase();
}

}  // namespace TolvekGame::InGame
