/*
 * Counts hits on an obstacle and passes them on to the modules attached to it. ObstacleBase turns
 * detector events into its own hit and kill events, and ObstacleComponent subscribes to those
 * while enabled. A module therefore depends on its base and not on the detectors.
 */
#include "game/track/ObstacleBase.h"

#include "engine/scene/GameObject.h"

namespace ObstacleSystem {

using TolvekGame::InGame::Bullet;
using TolvekGame::Player::PlayerManager;

void ObstacleBase::Awake() {
  if (auto* detector = bulletDetector.Get())
    detector->TriggerEnter.Add(this, &ObstacleBase::BulletEnter);
  if (auto* detector = playerDetector.Get())
    detector->TriggerEnter.Add(this, &ObstacleBase::PlayerEnter);
}

void ObstacleBase::OnDestroy() {
  RemoveReactions();
}

void ObstacleBase::BulletEnter(Bullet& bullet) {
  if (_dead) return;
  for (const engine::Handle<TolvekCore::Effects::HitEffector>& effector : hitEffectorList) {
    if (TolvekCore::Effects::HitEffector* punch = effector.Get()) punch->Play();
  }
  // The counter drops only when bullets may kill. A count of 3 goes to 2, then 1, then 0, so the
  // third hit kills; a starting count of 1 or less dies on the first hit.
  if (canBulletHitToClose && --bulletHitCount <= 0) UnregisterDetectors();
  OnBulletHit.Invoke(bullet);
}

void ObstacleBase::PlayerEnter(PlayerManager& player) {
  if (_dead) return;
  if (canPlayerHitToClose && --playerHitCount <= 0) UnregisterDetectors();
  OnPlayerHit.Invoke(player);
}

void ObstacleBase::UnregisterDetectors() {
  // Set before OnKill is raised, so a hit caused by one of its listeners returns early and cannot
  // kill the obstacle twice.
  _dead = true;
  OnKill.Invoke();
  RemoveReactions();
  if (auto* detector = bulletDetector.Get()) detector->GetGameObject().SetActive(false);
  if (auto* detector = playerDetector.Get()) detector->GetGameObject().SetActive(false);
}

void ObstacleBase::RemoveReactions() {
  if (auto* detector = bulletDetector.Get()) {
    detector->TriggerEnter.Remove(this, &ObstacleBase::BulletEnter);
  }
  if (auto* detector = playerDetector.Get()) {
    detector->TriggerEnter.Remove(this, &ObstacleBase::PlayerEnter);
  }
}

void ObstacleComponent::OnEnable() {
  // Left empty, a module serves the obstacle it sits on (or under).
  if (!obstacleBase) obstacleBase = GetGameObject().GetComponentInParent<ObstacleBase>();
  ObstacleBase* base = obstacleBase.Get();
  if (!base) return;
  base->OnBulletHit.Add(this, &ObstacleComponent::BulletHit);
  base->OnKill.Add(this, &ObstacleComponent::Kill);
  base->OnPlayerHit.Add(this, &ObstacleComponent::PlayerHit);
  // Remembers the base actually subscribed to, so OnDisable leaves the right one even if
  // obstacleBase is changed in between.
  _subscribed = base;
}

void ObstacleComponent::OnDisable() {
  ObstacleBase* base = _subscribed.Get();
  _subscribed = {};
  // The base may have been destroyed first or never found; either way there is nothing to remove.
  if (!base) return;
  base->OnBulletHit.Remove(this, &ObstacleComponent::BulletHit);
  base->OnKill.Remove(this, &ObstacleComponent::Kill);
  base->OnPlayerHit.Remove(this, &ObstacleComponent::PlayerHit);
}

}  // namespace ObstacleSystem
