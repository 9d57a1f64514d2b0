#pragma once
// The small effects the road's objects share: an authored sound that may be empty, the audio
// pitch reset on a pass, a burst played where a bullet struck, and a burst handed to the player
// so that it outlives the object that played it.
#include "engine/assets/DataAsset.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleBurst.h"
#include "game/presentation/SfxData.h"

namespace TolvekGame::Player {
class PlayerManager;
}

namespace TolvekGame::InGame::Interactable {

// Plays the sound if one is authored.
void PlayIfSet(const engine::AssetRef<TolvekCore::Audio::SfxData>& sfx);
// Resets the rising pitch of hit sounds, if the audio manager exists.
void ResetAudioPitch();
// Moves the burst (if set) to `position` and plays it.
void PlayAt(engine::ParticleBurst* burst, engine::Vector3 position);
// Parents the burst (if set) to the player's gyro at local position zero and plays it there.
void PlayOnPlayer(engine::ParticleBurst* burst, Player::PlayerManager& player);

}  // namespace TolvekGame::InGame::Interactable
