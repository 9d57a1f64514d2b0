/*
 * Announces a bullet power and hides its pickup on the first player contact.
 */
#include "game/track/BulletPowerCollectable.h"

#include "game/core/ReactiveMessageHelper.h"
#include "game/core/messages/BulletPowerMessages.h"

namespace TolvekGame::InGame {

void BulletPowerCollectable::Awake() {
  if (Player::PlayerDetector* detector = playerDetector.Get()) {
    // The id is kept because a lambda cannot be named again later; both Collect and OnDestroy need
    // it to remove the listener.
    _listener = detector->TriggerEnter.Add([this](Player::PlayerManager&) { Collect(); });
  }
}

void BulletPowerCollectable::OnDestroy() {
  if (Player::PlayerDetector* detector = playerDetector.Get()) {
    detector->TriggerEnter.Remove(_listener);
  }
}

void BulletPowerCollectable::Collect() {
  if (_isCollected) return;
  // Set before publishing, so a second contact raised while the message is handled cannot announce
  // the power again.
  _isCollected = true;
  if (Player::PlayerDetector* detector = playerDetector.Get()) {
    detector->TriggerEnter.Remove(_listener);
  }
  ReactiveSystem::ReactiveMessageHelper::Publish(
      BulletPowerCollectedREvent(bulletPowerData.Shared(), 0));
  GetGameObject().SetActive(false);
}

}  // namespace TolvekGame::InGame
