/*
 * Places the flag and moves it frame by frame: Initialize shows it and stores the player and the
 * start that Update builds positions from, and until then Update does nothing.
 */
#include "game/levelend/LevelEndHighScore.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/input/PlayerManager.h"

namespace TolvekGame::LevelEnd {

void LevelEndHighScore::Initialize(bool isDefault, engine::Vector3 startDistance) {
  _isDefault = isDefault;
  _startDistance = startDistance;
  _bonusStart = true;
  GetGameObject().SetActive(true);
  _playerManager = Player::PlayerManager::Instance();
}

void LevelEndHighScore::SetDistance(engine::Vector3 position) {
  GetTransform().SetPosition(position);
}

void LevelEndHighScore::Update() {
  Player::PlayerManager* player = _playerManager.Get();
  if (!_bonusStart || !player) return;
  const float d = player->CurrentDistance();
  if (!_openFollow) {
    if (d > GetTransform().Position().z) _openFollow = true;
    return;
  }
  // With a start z of 100 and a MaxDistance of 34, a player beyond 134 leaves the flag where it
  // last stood.
  if (!_isDefault && d > _startDistance.z + MaxDistance) return;
  GetTransform().SetPosition({_startDistance.x, _startDistance.y, d + offset});
}

}  // namespace TolvekGame::LevelEnd
