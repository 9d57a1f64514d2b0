/*
 * Each frame, compares the player's CurrentDistance with the z stored by Initialize and raises the
 * before and far-away events, whose checks Initialize must first arm.
 */
#include "game/input/LevelEndPlayerDetector.h"

#include "engine/scene/Transform.h"
#include "game/input/PlayerManager.h"

namespace TolvekGame::Player {

void LevelEndPlayerDetector::Initialize() {
  _playerManager = PlayerManager::Instance();
  _myDistance = GetTransform().Position().z;
  // A completed check stays off even if Initialize runs again.
  _checkBefore = checkBeforeInteraction && !_isBeforeInteractionCompleted;
  _checkFarAway = checkFarAwayInteraction && !_isFarAwayInteractionCompleted;
}

PlayerManager* LevelEndPlayerDetector::Player() {
  // The player may be enabled after this detector was initialised.
  if (!_playerManager) _playerManager = PlayerManager::Instance();
  return _playerManager.Get();
}

void LevelEndPlayerDetector::Update() {
  if (_checkBefore) CheckBeforeInteraction();
  if (_checkFarAway) CheckFarAwayInteraction();
}

void LevelEndPlayerDetector::CheckBeforeInteraction() {
  PlayerManager* player = Player();
  if (!player || _isBeforeInteractionCompleted) return;
  const float d = player->CurrentDistance();
  // With z 100 and a limit of 20, distance 81 qualifies, while 80 does not and neither does 101,
  // which is already past.
  if (d <= _myDistance && _myDistance - d < distanceToEnableBeforeInteraction) {
    // Marked done before the event, so a listener that calls back in cannot raise it twice.
    _isBeforeInteractionCompleted = true;
    _checkBefore = false;
    OnBeforeInteraction.Invoke();
  }
}

void LevelEndPlayerDetector::CheckFarAwayInteraction() {
  PlayerManager* player = Player();
  if (!player || _isFarAwayInteractionCompleted) return;
  const float d = player->CurrentDistance();
  // With z 100 and a limit of 10, 111 qualifies and 110 does not.
  if (d > _myDistance && d - _myDistance > distanceToEnableFarAwayInteraction) {
    _isFarAwayInteractionCompleted = true;
    _checkFarAway = false;
    OnFarAwayInteraction.Invoke();
  }
}

}  // namespace TolvekGame::Player
