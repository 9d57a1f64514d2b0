#pragma once
// The composable obstacle. One ObstacleBase connects to a bullet detector and a player detector,
// counts the hits that may kill it, and broadcasts three callbacks: a bullet hit, a player hit
// and the kill. Small ObstacleComponent modules on the same obstacle each add one behaviour by
// listening to them (game/track/ObstacleModules.h). A kill raises OnKill, takes the reactions off
// both detectors and hides the detectors' objects (so detectors sit on child objects); the hit
// that killed raises its own hit callback after the kill, and nothing reacts afterwards.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/input/PlayerDetector.h"
#include "game/presentation/HitEffector.h"
#include "game/weapon/BulletDetector.h"

namespace TolvekGame::Player {
class PlayerManager;
}

namespace TolvekGame::InGame {
class Bullet;
}

namespace ObstacleSystem {

class ObstacleBase : public engine::Component {
 public:
  bool canBulletHitToClose = false;
  int bulletHitCount = 1;  // bullet hits until the obstacle dies
  bool canPlayerHitToClose = false;
  int playerHitCount = 1;
  std::vector<engine::Handle<TolvekCore::Effects::HitEffector>> hitEffectorList;
  engine::Handle<TolvekGame::InGame::BulletDetector> bulletDetector;
  engine::Handle<TolvekGame::Player::PlayerDetector> playerDetector;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("canBulletHitToClose", canBulletHitToClose);
    v("bulletHitCount", bulletHitCount);
    v("canPlayerHitToClose", canPlayerHitToClose);
    v("playerHitCount", playerHitCount);
    v("hitEffectorList", hitEffectorList);
    v("bulletDetector", bulletDetector);
    v("playerDetector", playerDetector);
  }

  engine::Event<TolvekGame::InGame::Bullet&> OnBulletHit;
  engine::Event<TolvekGame::Player::PlayerManager&> OnPlayerHit;
  engine::Event<> OnKill;

  virtual void BulletEnter(TolvekGame::InGame::Bullet& bullet);
  virtual void PlayerEnter(TolvekGame::Player::PlayerManager& player);

  bool IsDead() const { return _dead; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void UnregisterDetectors();
  void RemoveReactions();

  bool _dead = false;
};

// The plain obstacle: the base's behaviour and nothing more.
class ObstacleDefault final : public ObstacleBase {};

// A behaviour module of an obstacle: listens to its base's callbacks while enabled. Without an
// authored base it takes the one on its object or above it.
class ObstacleComponent : public engine::Component {
 public:
  engine::Handle<ObstacleBase> obstacleBase;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("obstacleBase", obstacleBase);
  }

  void OnEnable() override;
  void OnDisable() override;

  virtual void BulletHit(TolvekGame::InGame::Bullet& /*bullet*/) {}
  virtual void Kill() {}
  virtual void PlayerHit(TolvekGame::Player::PlayerManager& /*player*/) {}

 private:
  engine::Handle<ObstacleBase> _subscribed;  // the base listened to, if it still exists
};

}  // namespace ObstacleSystem
