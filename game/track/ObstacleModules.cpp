/*
 * Adds a composable obstacle's reactions to its events: a bullet hit, a hit on the player, the
 * kill. Where a module works on scene handles, it resolves them as the event arrives and skips
 * those that are unset or gone, so a half-filled setup does less instead of failing. The modules
 * do not call one another and need no order among themselves. The debris thrower alone keeps state
 * between events, a hit count that picks the next piece; the others act from their authored
 * fields.
 */
#include "game/track/ObstacleModules.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Singleton.h"
#include "game/flow/Level.h"
#include "game/input/PlayerManager.h"
#include "game/presentation/HitNumberStatic.h"
#include "game/presentation/PlayFx.h"
#include "game/track/TrackEffects.h"
#include "game/weapon/Bullet.h"

namespace ObstacleSystem {

using TolvekGame::InGame::Bullet;
using TolvekGame::Player::PlayerManager;

// --- Animation ----------------------------------------------------------------------------------

void ObstacleAnimationController::Play(bool enabled, const std::string& state) {
  // An event without its flag, or an obstacle without an animator, changes nothing. A disabled
  // animator is switched on before the fade, so an obstacle can rest unanimated until its first
  // event.
  engine::Animator* states = animator.Get();
  if (!enabled || !states) return;
  if (!states->Enabled()) states->SetEnabled(true);
  states->CrossFade(state, 0.0f, 0);
}

void ObstacleAnimationController::BulletHit(Bullet& /*bullet*/) {
  Play(haveBulletHitAnimation, bulletHitState);
}

void ObstacleAnimationController::Kill() {
  Play(haveKillAnimation, killState);
}

void ObstacleAnimationController::PlayerHit(PlayerManager& /*player*/) {
  Play(havePlayerHitAnimation, playerHitState);
}

// --- Particles ----------------------------------------------------------------------------------

void ObstacleParticlePlayer::BulletHit(Bullet& bullet) {
  const engine::Vector3 at = bullet.GetTransform().Position();
  for (const engine::Handle<engine::ParticleBurst>& handle : bulletHitParticleList) {
    if (engine::ParticleBurst* burst = handle.Get()) {
      // Stopping first lets a burst still running from the last bullet start over at the new
      // point.
      burst->Stop(true);
      TolvekGame::InGame::Interactable::PlayAt(burst, at);
    }
  }
}

void ObstacleParticlePlayer::PlayerHit(PlayerManager& player) {
  for (const engine::Handle<engine::ParticleBurst>& handle : playerHitParticleList) {
    if (engine::ParticleBurst* burst = handle.Get()) {
      burst->Stop(true);
      TolvekGame::InGame::Interactable::PlayOnPlayer(burst, player);
    }
  }
}

// --- Debris -------------------------------------------------------------------------------------

engine::Vector3 ObstacleObjectThrower::CenterOr(const engine::Handle<engine::GameObject>& fallback,
                                                engine::Vector3 otherwise) const {
  // The specific centre needs both its flag and a live object; failing either, the fallback object
  // decides, then the plain position. Bullet hits pass an empty fallback, so killCenter plays no
  // part in them.
  if (haveSpecificCenter && specificCenter) return specificCenter->GetTransform().Position();
  if (fallback) return fallback->GetTransform().Position();
  return otherwise;
}

void ObstacleObjectThrower::BulletHit(Bullet& bullet) {
  // _hitCount is both the number of hits used and the index of the next piece. With three pieces,
  // the hits take indices 0, 1 and 2, the third also hides the close list, and a fourth returns
  // here. A piece already gone still uses up its hit.
  if (throwAllOnTheKill || _hitCount >= static_cast<int>(itemList.size())) return;
  engine::RigidBody* piece = itemList[static_cast<size_t>(_hitCount)].Get();
  _hitCount += 1;
  if (_hitCount == static_cast<int>(itemList.size())) {
    for (const engine::Handle<engine::GameObject>& object : closeAllThrowObjList) {
      if (object) object->SetActive(false);
    }
  }
  if (piece) Throw(*piece, CenterOr({}, bullet.GetTransform().Position()));
}

void ObstacleObjectThrower::Kill() {
  if (!throwAllOnTheKill) return;
  const engine::Vector3 center = CenterOr(killCenter, GetTransform().Position());
  for (const engine::Handle<engine::RigidBody>& handle : itemList) {
    if (engine::RigidBody* piece = handle.Get()) Throw(*piece, center);
  }
}

void ObstacleObjectThrower::Throw(engine::RigidBody& piece, engine::Vector3 center) {
  // A kinematic body ignores forces, so the piece is made dynamic, freed of its constraints and
  // woken before the explosion is applied.
  piece.isKinematic = false;
  piece.constraints = engine::RigidBodyConstraints::None;
  piece.WakeUp();
  engine::Transform& moved = piece.GetTransform();
  // The piece belongs to the level from now on, so it outlives the obstacle's closing.
  auto* level = TolvekCore::Helpers::Singleton::Get<TolvekGame::InGame::Level>();
  moved.SetParent(level ? &level->GetTransform() : nullptr, true);
  // The radius runs from the centre to the thrower's own position, not the piece's: a centre 2
  // units away with extraRange 0.5 gives 2.5.
  const float radius = engine::Vector3::Distance(center, GetTransform().Position()) + extraRange;
  piece.AddExplosionForce(force, center, radius, upMod, engine::ForceMode::VelocityChange);
  engine::Tweens().Scale(moved, kShrunkScale, kShrinkSeconds);
  GetWorld().Destroy(&piece.GetGameObject(), kLifeSeconds);
}

// --- Parent -------------------------------------------------------------------------------------

void ObstacleParentSetter::Reparent(const engine::Handle<engine::GameObject>& parent) {
  // If either handle is unset the target stays where it is, so a setter may fill in just one of
  // the two parents.
  if (target && parent) target->GetTransform().SetParent(&parent->GetTransform(), true);
}

void ObstacleParentSetter::Start() {
  Reparent(startParent);
}

void ObstacleParentSetter::Kill() {
  Reparent(killParent);
}

// --- Mechanics ----------------------------------------------------------------------------------

void ObstacleMechanicBaseComponentStopper::Kill() {
  for (const auto& handle : componentList) {
    if (TolvekCore::CoreMechanics::MechanicBase* mechanic = handle.Get()) mechanic->Stop();
  }
}

// --- Impact -------------------------------------------------------------------------------------

void ObstacleImpactModule::PlayerHit(PlayerManager& player) {
  player.TakeImpact(goBack, false);
}

// --- Experience word ----------------------------------------------------------------------------

void ObstacleDecreaseExp::BulletHit(Bullet& /*bullet*/) {
  TolvekCore::Audio::PlayFx::ObstacleBulletHitSfx();
}

void ObstacleDecreaseExp::PlayerHit(PlayerManager& player) {
  TolvekCore::Audio::PlayFx::ObstaclePlayerHitSfx();
  Game::Systems::HitNumberSystem::HitNumberStatic::SpawnObstacleNumber(
      player.GetTransform().Position(), value);
}

}  // namespace ObstacleSystem
