/*
 * Subscribes to the bullet detector while enabled and gives each flying bullet that enters a tween
 * of its own, which checks on every step that it still serves the same flight.
 */
#include "game/levelend/BrustGateBase.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame {

// The id check prevents a double subscription, which would start two slides per bullet. OnDisable
// clears the id so that enabling again can subscribe.
void BrustGateBase::OnEnable() {
  if (bulletDetector && !_bulletListener) {
    _bulletListener =
        bulletDetector->TriggerEnter.Add([this](Bullet& bullet) { BulletHit(bullet); });
  }
}

void BrustGateBase::OnDisable() {
  if (bulletDetector) bulletDetector->TriggerEnter.Remove(_bulletListener);
  _bulletListener = {};
}

void BrustGateBase::BulletHit(Bullet& bullet) {
  const engine::GameObject* entrance = gateEnterence.Get();
  if (!entrance || !bullet.IsFlying()) return;
  engine::Transform& transform = bullet.GetTransform();
  // Remembered to recognise a reused bullet: once its flight number differs, the remaining steps
  // of the old tween write nothing.
  const int flight = bullet.Flight();
  // Only x is written, read afresh every frame, so the bullet keeps flying forward meanwhile.
  engine::Tweens().To(bullet.GetGameObject(), transform.Position().x,
                      entrance->GetTransform().Position().x, kPullSeconds,
                      [&bullet, flight](float x) {
                        if (bullet.Flight() != flight || !bullet.IsFlying()) return;
                        engine::Transform& t = bullet.GetTransform();
                        engine::Vector3 p = t.Position();
                        p.x = x;
                        t.SetPosition(p);
                      });
}

}  // namespace TolvekGame::InGame
