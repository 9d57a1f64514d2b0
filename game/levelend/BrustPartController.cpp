/*
 * Wears the part down and sends its spheres off to be collected. Tape hits reach DecreaseHealth,
 * and CheckSpheres compares the lost share with _triggerPerPercent, releasing spheres in list
 * order. From TriggerSphere on, a sphere runs by itself: Explode throws it and starts a wait,
 * after which Settle passes it to the experience bar.
 */
#include "game/levelend/BrustPartController.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/messages/BrustMessages.h"
#include "game/flow/Level.h"
#include "game/progression/ExpBar.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame {

void BrustSphereController::TriggerSphere() {
  if (!_isTriggered) Explode();
}

// Killing the earlier wait makes a repeated call restart the delay instead of settling twice.
// Throw may return early for lack of a body, but the wait still runs and the experience is still
// handed over.
void BrustSphereController::Explode() {
  _isTriggered = true;
  Throw();
  ReactiveSystem::ReactiveMessageHelper::Publish(BrustSphereTriggeredREvent{this});
  _waitTween.Kill();
  _waitTween = engine::Tweens().DelayedCall(*this, waitDuration, [this] { Settle(); });
}

void BrustSphereController::Throw() {
  engine::RigidBody* body = rb.Get();
  if (!body) return;
  body->isKinematic = false;
  body->useGravity = true;
  body->constraints = engine::RigidBodyConstraints::None;
  if (engine::Collider* collider = triggerCollider.Get()) collider->isTrigger = false;
  // Moving the sphere under the level detaches it from the part, whose object PlayerHit destroys;
  // a sphere still below it would go too.
  if (Level* level = TolvekCore::Helpers::Singleton::Get<Level>()) {
    GetTransform().SetParent(&level->GetTransform(), true);
  }
  if (engine::GameObject* centre = explosionCenter.Get()) {
    const engine::Vector3 at = centre->GetTransform().Position();
    // The radius is derived from the sphere's own distance so that the blast reaches it: 2 units
    // away with an extraRange of 0.5 gives 2.5.
    const float radius = engine::Vector3::Distance(at, GetTransform().Position()) + extraRange;
    body->AddExplosionForce(force, at, radius, upMod, engine::ForceMode::VelocityChange);
  }
}

// Physics is switched off and the collider made a trigger again before the bar takes over, so that
// neither gravity nor contacts disturb the flight. Without a bar the sphere stays where it
// settled.
void BrustSphereController::Settle() {
  if (engine::RigidBody* body = rb.Get()) {
    body->isKinematic = true;
    body->useGravity = false;
  }
  if (engine::Collider* collider = triggerCollider.Get()) collider->isTrigger = true;
  ReactiveSystem::ReactiveMessageHelper::Publish(BrustSphereWaitFinishedREvent{this});
  // The bar flies the settled sphere in and adds its experience.
  if (auto* bar = ExperienceSystem::ExpBar::Instance()) {
    bar->CollectPiece(engine::Handle<engine::GameObject>(&GetGameObject()),
                      static_cast<float>(experienceValue));
  }
}

// The pending wait captures this and must not outlive the enabled sphere.
void BrustSphereController::OnDisable() {
  _waitTween.Kill();
}

void BrustPartController::Awake() {
  if (playerDetector) {
    _playerListener = playerDetector->TriggerEnter.Add(
        [this](Player::PlayerManager& player) { PlayerHit(player); });
  }
  if (tapeBulletDetector) {
    _tapeListener =
        tapeBulletDetector->TriggerEnter.Add([this](TapeBullet& roll) { TapeBulletHit(roll); });
  }
  _currentHealth = health;
  SetTriggerPercent();
}

void BrustPartController::OnDisable() {
  if (playerDetector) playerDetector->TriggerEnter.Remove(_playerListener);
  if (tapeBulletDetector) tapeBulletDetector->TriggerEnter.Remove(_tapeListener);
  _playerListener = {};
  _tapeListener = {};
}

// Sets the threshold for the next sphere. With 4 spheres it steps through 0.25, 0.5, 0.75 and 1,
// and the clamp holds it at 1 after the last. It has to be refreshed whenever the triggered count
// changes.
void BrustPartController::SetTriggerPercent() {
  if (brustSphereList.empty()) {
    _triggerPerPercent = 0.0f;
    return;
  }
  _triggerPerPercent = engine::Mathf::Clamp01(static_cast<float>(_triggeredBrustSphereCount + 1) /
                                              static_cast<float>(brustSphereList.size()));
}

void BrustPartController::TapeBulletHit(TapeBullet& tapeBullet) {
  // Checked before the bullet is charged, so a dead or collected part costs the roll nothing.
  if (_isCollected || _isDeath) return;
  Bullet* bullet = tapeBullet.bullet.Get();
  if (!bullet) return;
  bullet->DecreasedDamage += static_cast<float>(damage);
  DecreaseHealth(engine::Mathf::RoundToInt(bullet->Damage()));
}

void BrustPartController::DecreaseHealth(int amount) {
  if (_isDeath) return;
  _currentHealth -= amount;
  if (_currentHealth > 0) {
    CheckSpheres();
    return;
  }
  _currentHealth = 0;
  Kill();
}

// Loops because one hit can pass several thresholds: with 10 health and 4 spheres, losing 6 gives
// 0.6, which releases the spheres at 0.25 and 0.5 and leaves the one at 0.75. A starting health of
// zero or less counts as fully lost.
void BrustPartController::CheckSpheres() {
  while (_triggeredBrustSphereCount < static_cast<int>(brustSphereList.size())) {
    // Float division: sphere k flies when the lost share reaches (k + 1) / count.
    const float lost = health > 0
                           ? engine::Mathf::Clamp01(static_cast<float>(health - _currentHealth) /
                                                    static_cast<float>(health))
                           : 1.0f;
    BrustSphereController* next =
        brustSphereList[static_cast<size_t>(_triggeredBrustSphereCount)].Get();
    if (lost < _triggerPerPercent || !next) break;
    next->TriggerSphere();
    ++_triggeredBrustSphereCount;
    SetTriggerPercent();
  }
}

// DecreaseHealth sets the health to 0 beforehand, so the lost share is 1 here and the remaining
// spheres are due before killEvent is raised.
void BrustPartController::Kill() {
  if (_isDeath) return;
  _isDeath = true;
  CheckSpheres();
  killEvent.Invoke();
}

// Removes the part without going through Kill, so contact raises no killEvent and releases no
// further spheres.
void BrustPartController::PlayerHit(Player::PlayerManager& /*player*/) {
  if (_isCollected) return;
  _isCollected = true;
  GetWorld().Destroy(&GetGameObject());
}

void BrustPartController::DisableMaterials() {
  engine::MeshRenderer* renderer = partRenderer.Get();
  if (!renderer || disableMaterialList.empty()) return;
  for (size_t slot = 0; slot < renderer->sharedMaterials.size(); ++slot) {
    // Materials repeat when there are more slots than entries: 2 materials over 5 slots give 0, 1,
    // 0, 1, 0.
    renderer->SetSharedMaterial(disableMaterialList[slot % disableMaterialList.size()], slot);
  }
}

}  // namespace TolvekGame::InGame
