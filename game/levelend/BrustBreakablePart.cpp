/*
 * Turns a fixed piece into a free body, pushes it away from the explosion root, and after a delay
 * freezes it and hands it to the experience bar. Throw starts the timer that leads to Settle, and
 * messages announce both moments.
 */
#include "game/levelend/BrustBreakablePart.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/messages/BrustMessages.h"
#include "game/flow/Level.h"
#include "game/progression/ExpBar.h"

namespace TolvekGame::InGame {

namespace {

// Thrown pieces belong to the level from then on, so they outlive their tower's closing.
engine::Transform* LevelTransform() {
  Level* level = TolvekCore::Helpers::Singleton::Get<Level>();
  return level ? &level->GetTransform() : nullptr;
}

}  // namespace

void BrustBreakablePart::Throw() {
  engine::RigidBody* body = rb.Get();
  // A piece is thrown once at most, so its experience is not collected twice. Without a body it
  // stays unthrown.
  if (!body || _thrown) return;
  _thrown = true;
  if (engine::Collider* collider = col.Get()) {
    collider->isTrigger = false;
    collider->SetEnabled(true);
  }
  body->isKinematic = false;
  body->useGravity = true;
  body->constraints = engine::RigidBodyConstraints::None;
  if (engine::Transform* level = LevelTransform()) GetTransform().SetParent(level, true);
  if (engine::GameObject* root = explosionRoot.Get()) {
    const engine::Vector3 centre = root->GetTransform().Position();
    // Measured from the piece itself, so it lies inside the blast at any distance: 2 units away
    // gives radius 2.5.
    const float radius = engine::Vector3::Distance(centre, GetTransform().Position()) + extraRange;
    body->AddExplosionForce(force, centre, radius, upMod, engine::ForceMode::VelocityChange);
  }
  engine::Tweens().Scale(GetTransform(), engine::Vector3{0.75f, 0.75f, 0.75f}, 0.5f);
  ReactiveSystem::ReactiveMessageHelper::Publish(BrustBreakablePartTriggeredREvent{this});
  _waitTween.Kill();
  _waitTween = engine::Tweens().DelayedCall(*this, kSettleSeconds, [this] { Settle(); });
}

void BrustBreakablePart::Settle() {
  if (engine::RigidBody* body = rb.Get()) {
    body->isKinematic = true;
    body->useGravity = false;
  }
  if (engine::Collider* collider = col.Get()) collider->SetEnabled(false);
  ReactiveSystem::ReactiveMessageHelper::Publish(BrustBreakablePartWaitFinishedREvent{this});
  // The bar flies the settled piece in and adds its experience.
  if (auto* bar = ExperienceSystem::ExpBar::Instance()) {
    bar->CollectPiece(engine::Handle<engine::GameObject>(&GetGameObject()), experienceValue);
  }
}

void BrustBreakablePart::OnDisable() {
  // A piece disabled before it settles is not collected and gives no experience.
  _waitTween.Kill();
}

}  // namespace TolvekGame::InGame
