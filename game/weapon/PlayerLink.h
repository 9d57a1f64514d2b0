#pragma once
// Where the weapon reads the runner: bullets fly only while a player exists, and the player's
// bullets add its forward speed to their own. The player (game/input, which sits above the
// weapon it carries) defines it.
namespace TolvekGame::InGame::PlayerLink {

// False when there is no player.
bool TryGetRunnerSpeed(float& speed);

}  // namespace TolvekGame::InGame::PlayerLink
