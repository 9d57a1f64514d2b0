#pragma once
// The flying projectile. It moves forward at its speed (plus the runner's, for the player's
// bullets), loses damage linearly to 0 over its range, bounces off the road's side walls, is
// stopped, stuck, dropped or bounced by what it hits, and returns to its pool. Its visual is a
// TapeBullet child that it builds at launch with its damage as level and updates every frame.
// While flying it is in the object registry under its object's instance id.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/ITolvekObject.h"
#include "game/util/Poolable.h"
#include "game/weapon/BulletPowerData.h"

namespace TolvekGame::InGame {

class BulletExplosion;
class BulletPowerShapeChanger;
class TapeBullet;

class Bullet : public engine::Component,
               public TolvekCore::Essential::ObjectPooling::IPoolable<Bullet>,
               public TolvekCore::Helpers::ITolvekObject {
 public:
  // The road's side walls.
  static constexpr float kWallX = 4.0f;

  float bulletDownTime = 1.0f;  // seconds a dropped or stuck bullet stays before it is pooled
  engine::Handle<engine::TrailRenderer> trailRenderer;
  engine::Handle<engine::ParticleBurst> particle;
  engine::Handle<BulletPowerShapeChanger> bulletPowerShapeChanger;
  bool haveXMove = false;  // steer towards the lane target
  bool haveYMove = false;  // steer towards the target height
  float yOffset = 0.0f;    // target height above the launch height
  float yOffsetSpeed = 0.3f;
  engine::AssetRef<BulletPowerCatalog> bulletPowerCatalog;
  engine::TemplateRef<BulletExplosion> explosionPrefab;
  engine::Handle<engine::RigidBody> rb;
  engine::Handle<engine::Collider> hardCollider;
  std::vector<engine::Handle<engine::GameObject>> centerList;  // possible centres of a drop push
  engine::Handle<TapeBullet> tapeBullet;
  int minBaseRange = 8;
  int maxBaseRange = 12;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("bulletDownTime", bulletDownTime);
    v("trailRenderer", trailRenderer);
    v("particle", particle);
    v("bulletPowerShapeChanger", bulletPowerShapeChanger);
    v("haveXMove", haveXMove);
    v("haveYMove", haveYMove);
    v("yOffset", yOffset);
    v("yOffsetSpeed", yOffsetSpeed);
    v("bulletPowerCatalog", bulletPowerCatalog);
    v("explosionPrefab", explosionPrefab);
    v("rb", rb);
    v("hardCollider", hardCollider);
    v("centerList", centerList);
    v("tapeBullet", tapeBullet);
    v("minBaseRange", minBaseRange);
    v("maxBaseRange", maxBaseRange);
  }

  // Damage taken away by things the bullet passed through.
  float DecreasedDamage = 0.0f;
  std::shared_ptr<const BulletPowerData> ActivePowerData;
  bool IgnorePower = false;

  int InstanceID() const override { return _instanceId; }
  void SetInstanceID(int id) override { _instanceId = id; }
  float Damage() const { return _damage; }
  float Range() const { return _range; }
  int BounceCountLeft() const { return _bounceCount; }
  float CurrentBounceAngle() const { return _currentBounceAngle; }
  // True from the launch until the bullet stops (range, damage, wall or hit).
  bool IsFlying() const { return _canGoToTarget; }
  // Counts the launches of this instance, so a hit made on behalf of one flight (an explosion's)
  // can tell whether the bullet has been launched again since.
  int Flight() const { return _flight; }
  BulletPowerShapeChanger* PowerShapeChanger() const;
  TapeBullet* GetTapeBullet() const;

  // The launch, from where the bullet stands and facing where it faces.
  void Construct(float damage, float range, float bulletSpeed, bool isPlayer, float targetXPos,
                 int bounceCount, float bounceAngle, bool canBounceFromSides, int bulletOrder);
  void Initialize(ReturnAction returnAction) override;
  void ReturnToPool() override;
  void HitStack() { ReturnToPool(); }

  // One frame of flight.
  void MoveBullet();
  // The side walls at x = +-4: with bounces left a bullet heading into a wall turns back toward
  // the road; without, it is pooled.
  void BounceUpdate(engine::Vector3 pos);
  void Bounce();
  void UpdateCurrentBounceAngle();
  // What a detector does to a bullet that entered it: a power explodes; the bullet flies on
  // (ignoreDestroy), bounces (canBounce) or stops, dropping first when haveWait.
  void Trigger(bool haveWait, bool canBounce, bool ignoreDestroy);
  // A power with an explosion goes off here, once.
  void CheckPowerHit();
  void OpenStuck(engine::Transform& target, bool haveYZConstrain, engine::Vector3 constrain,
                 bool haveForwardOffset, float forwardOffset);
  void Throw(engine::Vector3 center, float force);
  // Hands the roll over to a stack: a copy of the roll under `parent`, made a clone of it.
  TapeBullet* RollTape(engine::Transform& parent);
  void SetPower(const std::string& powerId);
  // Adds to the damage for the rest of the flight.
  void IncreaseDamage(float value);

  void Update() override { MoveBullet(); }
  void OnDisable() override;

 private:
  void Register();
  void Unregister();
  // Into the pool, or away for good when the pool is gone.
  void GoBack();

  ReturnAction _returnToPool;
  // Where the pool keeps this bullet; a stuck bullet goes back under it.
  engine::Handle<engine::GameObject> _poolParent;
  int _instanceId = 0;
  int _flight = 0;
  int _bounceCount = 0;
  float _targetBounceAngle = 0.0f;
  float _currentBounceAngle = 0.0f;
  bool _canBounceFromSides = false;
  float _damage = 0.0f;
  float _initalDamage = 0.0f;
  bool _canGoToTarget = false;
  float _range = 0.0f;
  float _bulletSpeed = 0.0f;
  bool _isPlayer = false;
  engine::Vector3 _beginPoint;
  float _targetX = 0.0f;
  float _targetY = 0.0f;
  bool _haveWait = false;
  bool _canStuck = false;
  bool _registered = false;
  engine::Tween _bulletDownTween;
};

}  // namespace TolvekGame::InGame
