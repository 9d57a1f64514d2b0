#pragma once
// Registers, by name, the track's components that templates name: the road objects the player and
// the bullets meet. Safe to call more than once.
namespace TolvekGame::InGame {

void RegisterTrackTypes();

}  // namespace TolvekGame::InGame
