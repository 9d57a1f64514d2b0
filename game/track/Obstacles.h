#pragma once
// Obstacles on the road. Every obstacle shows a hit where a bullet strikes it and a burst on the
// player when it is run into; what the run-in costs depends on the kind: a plain obstacle knocks
// the runner back every time, a bump throws it up once and is then harmless, and a wall knocks it
// back only while any of its shootable pieces still stands.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Handle.h"
#include "game/presentation/SfxData.h"
#include "game/track/BaseInteractable.h"

namespace TolvekGame::InGame::Interactable {

class BaseObstacle : public BaseInteractable {
 public:
  engine::Handle<engine::ParticleBurst> bulletEnterParticle;
  engine::Handle<engine::ParticleBurst> playerEnterParticle;
  engine::AssetRef<TolvekCore::Audio::SfxData> playerEnterSfxData;
  engine::AssetRef<TolvekCore::Audio::SfxData> bulletEnterSfxData;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("bulletEnterParticle", bulletEnterParticle);
    v("playerEnterParticle", playerEnterParticle);
    v("playerEnterSfxData", playerEnterSfxData);
    v("bulletEnterSfxData", bulletEnterSfxData);
  }

  // The effects only: what happens to the bullet is its detector's business.
  void BulletTriggerEnter(Bullet& bullet) override;
  void PlayerTriggerEnter(Player::PlayerManager& player) override;
};

class DefaultObstacle : public BaseObstacle {
 public:
  void PlayerTriggerEnter(Player::PlayerManager& player) override;
};

class BumpObstacle : public BaseObstacle {
 public:
  engine::AssetRef<TolvekCore::Audio::SfxData> bumpSfxData;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseObstacle::Fields(v);
    v("bumpSfxData", bumpSfxData);
  }

  // The object stays on the road, but without its obstacle component.
  void PlayerTriggerEnter(Player::PlayerManager& player) override;
};

class WallObstacle;

// A shootable block of a wall: one bullet knocks it off forwards, and it is gone 2 s later.
class WallObstaclePiece : public BaseObstacle {
 public:
  static constexpr float kKnockImpulse = 6.0f;

  engine::Handle<engine::RigidBody> rigidbody;
  engine::Handle<engine::BoxCollider> boxCollider;
  engine::Handle<WallObstacle> wallObstacle;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseObstacle::Fields(v);
    v("rigidbody", rigidbody);
    v("boxCollider", boxCollider);
    v("wallObstacle", wallObstacle);
  }

  void BulletTriggerEnter(Bullet& bullet) override;
};

class WallObstacle : public BaseObstacle {
 public:
  static constexpr float kDestroyDelay = 2.0f;

  std::vector<engine::Handle<WallObstaclePiece>> wallObstaclePieceList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseObstacle::Fields(v);
    v("wallObstaclePieceList", wallObstaclePieceList);
  }

  void RemovePiece(WallObstaclePiece& piece);
  size_t RemainingPieces() const { return wallObstaclePieceList.size(); }

  // Bullets go to the pieces; the wall itself shows nothing.
  void BulletTriggerEnter(Bullet& /*bullet*/) override {}
  void PlayerTriggerEnter(Player::PlayerManager& player) override;
};

}  // namespace TolvekGame::InGame::Interactable
