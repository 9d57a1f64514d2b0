/*
 * Remembers a bullet together with its flight number, so that a pooled bullet launched again is
 * not credited with the old explosion's hits.
 */
#include "game/weapon/BulletExplosion.h"

#include "game/core/TolvekObjectHelper.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame {

using TolvekCore::Helpers::TolvekObjectHelper;

void BulletExplosion::SetTargetBullet(Bullet& bullet) {
  _targetBullet = &bullet;
  _flight = bullet.Flight();
}

Bullet* BulletExplosion::TargetBullet() const {
  Bullet* bullet = _targetBullet.Get();
  // Stored on flight 3, a bullet that now reports flight 4 gives null.
  return bullet && bullet->Flight() == _flight ? bullet : nullptr;
}

void BulletExplosion::OnEnable() {
  _instanceId = GetGameObject().GetInstanceID();
  TolvekObjectHelper::AddObj<BulletExplosion>(this);
}

void BulletExplosion::OnDisable() {
  TolvekObjectHelper::RemoveObj<BulletExplosion>(this);
}

}  // namespace TolvekGame::InGame
