#pragma once
// The behaviour modules of the composable obstacle (game/track/ObstacleBase.h). Each listens to
// its obstacle's bullet hit, player hit and kill, and adds one thing: animator states, particle
// bursts, debris thrown off, re-parenting, stopping motion mechanics, pushing the runner back, or
// an experience-loss word over the runner (a word only: it takes no experience).
#include <string>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/motion/MechanicBase.h"
#include "game/track/ObstacleBase.h"

namespace ObstacleSystem {

// Cross-fades the animator to the state of each event whose flag is set.
class ObstacleAnimationController final : public ObstacleComponent {
 public:
  engine::Handle<engine::Animator> animator;
  bool haveBulletHitAnimation = false;
  std::string bulletHitState;
  bool havePlayerHitAnimation = false;
  std::string playerHitState;
  bool haveKillAnimation = false;
  std::string killState;

  template <typename Visitor>
  void Fields(Visitor& v) {
    ObstacleComponent::Fields(v);
    v("animator", animator);
    v("haveBulletHitAnimation", haveBulletHitAnimation);
    v("bulletHitState", bulletHitState);
    v("havePlayerHitAnimation", havePlayerHitAnimation);
    v("playerHitState", playerHitState);
    v("haveKillAnimation", haveKillAnimation);
    v("killState", killState);
  }

  void BulletHit(TolvekGame::InGame::Bullet& bullet) override;
  void Kill() override;
  void PlayerHit(TolvekGame::Player::PlayerManager& player) override;

 private:
  void Play(bool enabled, const std::string& state);
};

// Bullet bursts replay where the bullet struck; player bursts replay on the runner.
class ObstacleParticlePlayer final : public ObstacleComponent {
 public:
  std::vector<engine::Handle<engine::ParticleBurst>> playerHitParticleList;
  std::vector<engine::Handle<engine::ParticleBurst>> bulletHitParticleList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    ObstacleComponent::Fields(v);
    v("playerHitParticleList", playerHitParticleList);
    v("bulletHitParticleList", bulletHitParticleList);
  }

  void BulletHit(TolvekGame::InGame::Bullet& bullet) override;
  void PlayerHit(TolvekGame::Player::PlayerManager& player) override;
};

// Debris: each bullet hit throws the next piece (the last one also hides closeAllThrowObjList),
// or, with throwAllOnTheKill, the kill throws them all. A thrown piece joins the level, flies off
// in an explosion from the centre, shrinks and is gone 2 s later.
class ObstacleObjectThrower final : public ObstacleComponent {
 public:
  static constexpr float kShrunkScale = 0.2f;
  static constexpr float kShrinkSeconds = 1.6f;
  static constexpr float kLifeSeconds = 2.0f;

  std::vector<engine::Handle<engine::GameObject>> closeAllThrowObjList;
  bool throwAllOnTheKill = false;
  engine::Handle<engine::GameObject> killCenter;
  engine::Handle<engine::GameObject> specificCenter;
  bool haveSpecificCenter = false;
  std::vector<engine::Handle<engine::RigidBody>> itemList;
  float force = 10.0f;
  float extraRange = 0.5f;
  float upMod = 1.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    ObstacleComponent::Fields(v);
    v("closeAllThrowObjList", closeAllThrowObjList);
    v("throwAllOnTheKill", throwAllOnTheKill);
    v("killCenter", killCenter);
    v("specificCenter", specificCenter);
    v("haveSpecificCenter", haveSpecificCenter);
    v("itemList", itemList);
    v("force", force);
    v("extraRange", extraRange);
    v("upMod", upMod);
  }

  int HitCount() const { return _hitCount; }

  void BulletHit(TolvekGame::InGame::Bullet& bullet) override;
  void Kill() override;

 private:
  void Throw(engine::RigidBody& piece, engine::Vector3 center);
  engine::Vector3 CenterOr(const engine::Handle<engine::GameObject>& fallback,
                           engine::Vector3 otherwise) const;

  int _hitCount = 0;
};

// Puts the target under startParent before the first tick, and under killParent on the kill.
class ObstacleParentSetter final : public ObstacleComponent {
 public:
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::GameObject> startParent;
  engine::Handle<engine::GameObject> killParent;

  template <typename Visitor>
  void Fields(Visitor& v) {
    ObstacleComponent::Fields(v);
    v("target", target);
    v("startParent", startParent);
    v("killParent", killParent);
  }

  void Start() override;
  void Kill() override;

 private:
  void Reparent(const engine::Handle<engine::GameObject>& parent);
};

// Stops the listed motion mechanics for good on the kill.
class ObstacleMechanicBaseComponentStopper final : public ObstacleComponent {
 public:
  std::vector<engine::Handle<TolvekCore::CoreMechanics::MechanicBase>> componentList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    ObstacleComponent::Fields(v);
    v("componentList", componentList);
  }

  void Kill() override;
};

// Knocks the runner back (goBack) or stops it where it is, weapons kept.
class ObstacleImpactModule final : public ObstacleComponent {
 public:
  bool goBack = true;

  template <typename Visitor>
  void Fields(Visitor& v) {
    ObstacleComponent::Fields(v);
    v("goBack", goBack);
  }

  void PlayerHit(TolvekGame::Player::PlayerManager& player) override;
};

// The obstacle hit sounds, and the word `value` over the runner it hits.
class ObstacleDecreaseExp final : public ObstacleComponent {
 public:
  std::string value = "-1 Exp";

  template <typename Visitor>
  void Fields(Visitor& v) {
    ObstacleComponent::Fields(v);
    v("value", value);
  }

  void BulletHit(TolvekGame::InGame::Bullet& bullet) override;
  void PlayerHit(TolvekGame::Player::PlayerManager& player) override;
};

}  // namespace ObstacleSystem
