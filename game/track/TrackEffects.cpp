/*
 * Stateless helpers that fire sounds and particle bursts for road objects and skip whatever is
 * unset, so callers need no checks of their own.
 */
#include "game/track/TrackEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Singleton.h"
#include "game/input/PlayerManager.h"
#include "game/presentation/AudioManager.h"

namespace TolvekGame::InGame::Interactable {

void PlayIfSet(const engine::AssetRef<TolvekCore::Audio::SfxData>& sfx) {
  if (sfx) sfx->PlaySfx();
}

void ResetAudioPitch() {
  using TolvekCore::Helpers::Singleton;
  if (auto* audio = Singleton::Get<TolvekCore::Managers::AudioManager>()) audio->ResetPitch();
}

void PlayAt(engine::ParticleBurst* burst, engine::Vector3 position) {
  if (!burst) return;
  burst->GetTransform().SetPosition(position);
  burst->Play();
}

void PlayOnPlayer(engine::ParticleBurst* burst, Player::PlayerManager& player) {
  if (!burst) return;
  // Without a gyro the burst plays where it stands. With one it follows the player and is no
  // longer a child of the object that played it.
  if (engine::GameObject* gyro = player.Gyro()) {
    burst->GetTransform().SetParent(&gyro->GetTransform(), false);
    burst->GetTransform().SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
  }
  burst->Play();
}

}  // namespace TolvekGame::InGame::Interactable
