#pragma once
// A breakable that releases a row of spheres as its health drops: sphere k flies out when the
// lost share of the health reaches (k + 1) / the sphere count, and each is collected into the
// experience bar after settling. Tape rolls flying into it wear it down.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseDetector.h"
#include "game/input/PlayerDetector.h"
#include "game/weapon/TapeBullet.h"

namespace TolvekGame::InGame {

// Notices the tape rolls of flying bullets (registered under TapeBullet) entering its trigger.
class TapeBulletDetector : public Utility::BaseDetector<TapeBullet> {
 public:
  template <typename Visitor>
  void Fields(Visitor& /*v*/) {}
};

class BrustSphereController : public engine::Component {
 public:
  int experienceValue = 1;
  engine::Handle<engine::RigidBody> rb;
  engine::Handle<engine::Collider> triggerCollider;
  float extraRange = 0.5f;
  float explosionDelay = 0.0f;
  float upMod = 1.0f;
  float force = 10.0f;
  float waitDuration = 3.0f;
  engine::Handle<engine::GameObject> explosionCenter;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("experienceValue", experienceValue);
    v("rb", rb);
    v("triggerCollider", triggerCollider);
    v("extraRange", extraRange);
    v("explosionDelay", explosionDelay);
    v("upMod", upMod);
    v("force", force);
    v("waitDuration", waitDuration);
    v("explosionCenter", explosionCenter);
  }

  int ExperienceValue() const { return experienceValue; }
  bool IsTriggered() const { return _isTriggered; }

  void TriggerSphere();
  void Explode();
  void Throw();

  void OnDisable() override;

 private:
  void Settle();

  bool _isTriggered = false;
  engine::Tween _waitTween;
};

class BrustPartController : public engine::Component {
 public:
  int health = 10;
  int damage = 1;  // what a tape roll loses on each contact
  std::vector<engine::Handle<BrustSphereController>> brustSphereList;
  engine::Handle<engine::MeshRenderer> partRenderer;
  std::vector<std::shared_ptr<engine::Material>> disableMaterialList;
  engine::Handle<Player::PlayerDetector> playerDetector;
  engine::Handle<TapeBulletDetector> tapeBulletDetector;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("health", health);
    v("damage", damage);
    v("brustSphereList", brustSphereList);
    v("partRenderer", partRenderer);
    v("disableMaterialList", disableMaterialList);
    v("playerDetector", playerDetector);
    v("tapeBulletDetector", tapeBulletDetector);
  }

  engine::Event<> killEvent;

  int CurrentHealth() const { return _currentHealth; }
  int TriggeredSphereCount() const { return _triggeredBrustSphereCount; }
  bool IsDead() const { return _isDeath; }

  void SetTriggerPercent();
  void DecreaseHealth(int amount);
  void Kill();
  void DisableMaterials();
  void CheckSpheres();
  void PlayerHit(Player::PlayerManager& player);
  void TapeBulletHit(TapeBullet& tapeBullet);

  void Awake() override;
  void OnDisable() override;

 private:
  int _currentHealth = 0;
  float _triggerPerPercent = 0.0f;
  int _triggeredBrustSphereCount = 0;
  bool _isCollected = false;
  bool _isDeath = false;
  engine::ListenerId _playerListener;
  engine::ListenerId _tapeListener;
};

}  // namespace TolvekGame::InGame
