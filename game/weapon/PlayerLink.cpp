#include "game/weapon/PlayerLink.h"

namespace TolvekGame::InGame::PlayerLink {

// Until the player is part of the game, bullets fly at their own speed.
bool TryGetRunnerSpeed(float& speed) {
  speed = 0.0f;
  return true;
}

}  // namespace TolvekGame::InGame::PlayerLink
