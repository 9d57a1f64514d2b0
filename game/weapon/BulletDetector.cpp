/*
 * Decides what a trigger contact does to a bullet. The collider is looked up in the object
 * registry as a bullet or an explosion. A bullet may first be stuck in place, then is either
 * handed to the stack listeners and pooled, or triggered and reported to the owner. An explosion
 * only reaches the owner's event. The enemy variant uses the same lookup merely to notice a player
 * bullet, and ends its own bullet once per enabling.
 */
#include "game/weapon/BulletDetector.h"

#include "engine/time/Random.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/presentation/HitNumberStatic.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/BulletExplosion.h"

namespace TolvekGame::InGame {

using TolvekCore::Helpers::TolvekObjectHelper;

namespace {

template <typename T>
T* Registered(engine::Collider& other) {
  // Starts null, so a collider whose object is not registered as T gives null rather than garbage.
  T* found = nullptr;
  TolvekObjectHelper::TryToGetObj<T>(other.GetGameObject().GetInstanceID(), found);
  return found;
}

}  // namespace

void BulletDetector::SpawnText(const Bullet& bullet) const {
  if (canSpawnText)
    Game::Systems::HitNumberSystem::HitNumberStatic::SpawnHitText(bullet.GetTransform().Position());
}

void BulletDetector::TriggerBullet(Bullet& bullet) {
  if (canStuck) {
    engine::GameObject* target = constrainTarget.Get();
    const engine::Vector3 base =
        target ? target->GetTransform().Position() : bullet.GetTransform().Position();
    // Only the height is random: with a range of 0.2 to 0.5 and a base y of 1, the bullet is held
    // between 1.2 and 1.5.
    const float lift = engine::Random::Shared().Range(constrainYRandom.x, constrainYRandom.y);
    const engine::Vector3 constrain{base.x, base.y + lift, base.z};
    engine::GameObject* parent = stuckParent.Get();
    bullet.OpenStuck(parent ? parent->GetTransform() : GetTransform(), haveConstrain, constrain,
                     haveForwardOffset, forwardOffset);
  }
  if (triggerStack) {
    // Listeners must take the roll during this call, because the bullet goes back to its pool
    // straight after. TriggerEnter is not raised on this path.
    StackHit.Invoke(bullet);
    bullet.ReturnToPool();
    return;
  }
  bullet.Trigger(canDown, canBounceBullets, ignoreDestroy);
  TriggerEnter.Invoke(bullet);
}

void BulletDetector::OnTriggerEnter(engine::Collider& other) {
  if (Bullet* bullet = Registered<Bullet>(other)) {
    TriggerBullet(*bullet);
    SpawnText(*bullet);
  }
  if (BulletExplosion* explosion = Registered<BulletExplosion>(other)) {
    // A stack does not count explosions: it takes rolls, and the exploded roll is gone.
    Bullet* bullet = explosion->TargetBullet();
    if (bullet && !triggerStack) {
      TriggerEnter.Invoke(*bullet);
      SpawnText(*bullet);
    }
  }
}

void BulletDetector::OnTriggerExit(engine::Collider& other) {
  Bullet* bullet = Registered<Bullet>(other);
  if (!bullet) return;
  if (!canBounceBullets) bullet->Trigger(canDown, false, ignoreDestroy);
  TriggerExit.Invoke(*bullet);
}

void EnemyBulletDetector::Hit(engine::Collider& other, bool entering) {
  // Enter and exit both lead here, so this flag keeps one passing bullet from ending the flight
  // and spawning the particle twice.
  if (_isDone) return;
  if (!Registered<Bullet>(other)) return;
  Bullet* own = myBullet.Get();
  if (own) {
    own->Trigger(false, false, true);  // clears the drop flag and sets off its power
    if (own->IsFlying()) own->ReturnToPool();
  }
  if (entering && hitParticle) {
    if (engine::GameObject* effect = hitParticle.Instantiate(GetTransform().Parent())) {
      effect->GetTransform().SetPositionAndRotation(GetTransform().Position(),
                                                    engine::Quaternion::Identity());
    }
  }
  _isDone = true;
}

}  // namespace TolvekGame::InGame
