/*
 * Handles what bullets and the runner do to road obstacles: the base plays the effects, and the
 * kinds add their own cost or motion on top. Obstacles that are used up drop their listeners
 * before they are destroyed, so that no second hit reaches them on the way out. A wall and its
 * pieces meet in the wall's piece list: a shot piece strikes itself off, and an empty list is what
 * lets the runner through.
 */
#include "game/track/Obstacles.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/input/PlayerManager.h"
#include "game/track/TrackEffects.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame::Interactable {

void BaseObstacle::BulletTriggerEnter(Bullet& bullet) {
  PlayAt(bulletEnterParticle.Get(), bullet.GetTransform().Position());
  PlayIfSet(bulletEnterSfxData);
}

void BaseObstacle::PlayerTriggerEnter(Player::PlayerManager& player) {
  PlayIfSet(playerEnterSfxData);
  PlayOnPlayer(playerEnterParticle.Get(), player);
}

void DefaultObstacle::PlayerTriggerEnter(Player::PlayerManager& player) {
  BaseObstacle::PlayerTriggerEnter(player);
  player.TakeImpact(true, false);
}

void BumpObstacle::PlayerTriggerEnter(Player::PlayerManager& player) {
  BaseObstacle::PlayerTriggerEnter(player);
  player.TakeImpact(false, false);
  player.Bump();
  PlayIfSet(bumpSfxData);
  RemoveAllListener();
  GetWorld().Destroy(this);
}

void WallObstaclePiece::BulletTriggerEnter(Bullet& bullet) {
  BaseObstacle::BulletTriggerEnter(bullet);
  // The box turns solid and the body dynamic before the push, since a kinematic body ignores
  // forces.
  if (engine::BoxCollider* box = boxCollider.Get()) box->isTrigger = false;
  if (engine::RigidBody* body = rigidbody.Get()) {
    body->isKinematic = false;
    body->WakeUp();
    body->AddForce(engine::Vector3{0.0f, 0.0f, kKnockImpulse}, engine::ForceMode::Impulse);
  }
  RemoveAllListener();
  // Leaving the list now, not at the destroy 2 s later, opens the wall as soon as its last piece
  // is shot.
  if (WallObstacle* wall = wallObstacle.Get()) wall->RemovePiece(*this);
  GetWorld().Destroy(&GetGameObject(), WallObstacle::kDestroyDelay);
}

void WallObstacle::RemovePiece(WallObstaclePiece& piece) {
  std::erase_if(wallObstaclePieceList, [&piece](const engine::Handle<WallObstaclePiece>& entry) {
    return entry.Get() == &piece;
  });
}

void WallObstacle::PlayerTriggerEnter(Player::PlayerManager& player) {
  if (!wallObstaclePieceList.empty()) {
    BaseObstacle::PlayerTriggerEnter(player);
    player.TakeImpact(true, false);
  }
  RemoveAllListener();
  GetWorld().Destroy(&GetGameObject(), kDestroyDelay);
}

}  // namespace TolvekGame::InGame::Interactable
