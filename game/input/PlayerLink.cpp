/*
 * Gives the weapon module the player's speed; with no player registered, speed becomes 0 and false
 * is returned.
 */
#include "game/weapon/PlayerLink.h"

#include "game/input/PlayerManager.h"

namespace TolvekGame::InGame::PlayerLink {

bool TryGetRunnerSpeed(float& speed) {
  Player::PlayerManager* player = Player::PlayerManager::Instance();
  speed = player ? player->CurrentSpeed() : 0.0f;
  return player != nullptr;
}

}  // namespace TolvekGame::InGame::PlayerLink
