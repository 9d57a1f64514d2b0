/*
 * Carries one projectile from launch back to its pool. Construct sets the flight up, MoveBullet
 * then works out damage and position each frame, and ReturnToPool ends the flight, with
 * _canGoToTarget as the switch between flying and stopped. Two flags set beforehand, _haveWait by
 * Trigger and _canStuck by OpenStuck, make ReturnToPool let the bullet fall or stay stuck for a
 * while instead of going back at once. Those delayed ways finish in a timer that calls GoBack, so
 * a bullet can be out of the registry and not yet pooled.
 */
#include "game/weapon/Bullet.h"

#include <cmath>

#include "engine/assets/ObjectCopy.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/flow/InGameTime.h"
#include "game/weapon/BulletExplosion.h"
#include "game/weapon/BulletPowerShapeChanger.h"
#include "game/weapon/PlayerLink.h"
#include "game/weapon/TapeBullet.h"
#include "game/weapon/TapeModel.h"

namespace TolvekGame::InGame {

using TolvekCore::Helpers::TolvekObjectHelper;

BulletPowerShapeChanger* Bullet::PowerShapeChanger() const {
  return bulletPowerShapeChanger.Get();
}

TapeBullet* Bullet::GetTapeBullet() const {
  return tapeBullet.Get();
}

void Bullet::Register() {
  // The flag makes repeated calls harmless: ReturnToPool and OnDisable may both unregister the
  // same flight.
  if (_registered) return;
  _instanceId = GetGameObject().GetInstanceID();
  TolvekObjectHelper::AddObj<Bullet>(this);
  _registered = true;
}

void Bullet::Unregister() {
  if (!_registered) return;
  TolvekObjectHelper::RemoveObj<Bullet>(this);
  _registered = false;
}

void Bullet::Initialize(ReturnAction returnAction) {
  _returnToPool = std::move(returnAction);
  // The parent at this moment is remembered as the bullet's home, so the bullet must already hang
  // where the pool keeps it.
  engine::Transform* parent = GetTransform().Parent();
  _poolParent = parent ? &parent->GetGameObject() : nullptr;
}

void Bullet::Construct(float damage, float range, float bulletSpeed, bool isPlayer,
                       float targetXPos, int bounceCount, float bounceAngle,
                       bool canBounceFromSides, int bulletOrder) {
  engine::Transform& transform = GetTransform();
  _beginPoint = transform.Position();
  // Has to run before _targetBounceAngle is set, which takes its sign from the heading: facing yaw
  // -30 with a bounceAngle of 20 gives -20.
  UpdateCurrentBounceAngle();
  _bounceCount = bounceCount;
  _canBounceFromSides = canBounceFromSides;
  _targetBounceAngle = bounceAngle * (_currentBounceAngle >= 0.0f ? 1.0f : -1.0f);
  transform.SetLocalScale(engine::Vector3::One());
  // Range grows with damage, from minBaseRange at damage 1 to maxBaseRange + range at 20 and
  // above. With bases 8 and 12 and a range of 3, damage 10.5 is halfway: 8 + 0.5 * (15 - 8) =
  // 11.5.
  _range = static_cast<float>(minBaseRange) +
           engine::Mathf::Clamp01((damage - 1.0f) / 19.0f) *
               (static_cast<float>(maxBaseRange) + range - static_cast<float>(minBaseRange));
  _damage = damage;
  DecreasedDamage = 0.0f;
  _isPlayer = isPlayer;
  _bulletSpeed = bulletSpeed;
  ActivePowerData = nullptr;
  IgnorePower = false;
  _targetX = targetXPos;
  _targetY = _beginPoint.y + yOffset;
  ++_flight;
  Register();
  // ReturnToPool switched the trail and the particle object off, so a reused bullet needs both
  // turned on again.
  if (engine::TrailRenderer* trail = trailRenderer.Get()) {
    trail->GetGameObject().SetActive(true);
    trail->SetEnabled(true);
  }
  if (engine::ParticleBurst* burst = particle.Get()) {
    burst->GetGameObject().SetActive(true);
    burst->Clear();
  }
  _canGoToTarget = true;
  // MoveBullet derives the damage from this launch value each frame, so a change made to _damage
  // alone would last no longer than the next frame.
  _initalDamage = _damage;
  if (TapeBullet* roll = tapeBullet.Get()) {
    const int level = engine::Mathf::RoundToInt(_damage);
    roll->Build(level, level);
    roll->Shoot(bulletOrder);
  }
}

void Bullet::MoveBullet() {
  float runnerSpeed = 0.0f;
  // Without a runner speed to read, the bullet waits in place, even one that is not the player's.
  if (!_canGoToTarget || !PlayerLink::TryGetRunnerSpeed(runnerSpeed)) return;
  engine::Transform& transform = GetTransform();
  const engine::Vector3 position = transform.Position();
  // This is the straight line from the launch point, not the path flown, so a bullet that bounces
  // can travel further than its range.
  const float dist = engine::Vector3::Distance(_beginPoint, position);
  float p = 0.0f;
  if (_range != 0.0f && dist / _range >= 0.0f) p = std::min(dist / _range, 1.0f);
  // Launch damage 10, range 10 and distance 4 give p = 0.4 and a damage of 6; with 2 taken away on
  // the way, 4 is left.
  _damage = _initalDamage * (1.0f - p) - DecreasedDamage;
  if (TapeBullet* roll = tapeBullet.Get()) {
    roll->CheckScale(p);
    roll->CheckLevel(static_cast<int>(std::ceil(_damage)));
  }
  // A range of 0 ends the flight here on its first frame, since p was kept at 0 instead of
  // dividing by it.
  if (_damage <= 0.0f || dist >= _range) {
    ReturnToPool();
    return;
  }
  const float frameTime = engine::Time::DeltaTime();
  const float speed = _bulletSpeed + (_isPlayer ? runnerSpeed : 0.0f);
  const float step = speed * InGameTime::GetScaledDeltaTime(frameTime);
  engine::Vector3 dir = transform.Forward();
  const float length = dir.Magnitude();
  dir = length > 0.00001f ? dir / length : engine::Vector3::Zero();
  float x = position.x + dir.x * step;
  // The lane pull follows the frame time itself, not the player's time scale.
  if (_isPlayer && haveXMove) {
    // Closes a share of the remaining gap, clamped so that a long frame lands on the lane and not
    // beyond it. A frame of 0.02 s at speed 20 closes 0.02 * 20 * 0.3 = 12% of it.
    x += (_targetX - x) * engine::Mathf::Clamp01(frameTime * _bulletSpeed * 0.3f);
  }
  float y = position.y + dir.y * step;
  if (_isPlayer && haveYMove) {
    y += (_targetY - y) * engine::Mathf::Clamp01(frameTime * _bulletSpeed * yOffsetSpeed);
  }
  const float z = position.z + dir.z * step;
  const engine::Vector3 next{x, y, z};
  BounceUpdate(next);
  // A wall may just have pooled the bullet, and a stopped bullet must not be moved any more.
  if (_canGoToTarget) transform.SetPosition(next);
}

void Bullet::BounceUpdate(engine::Vector3 pos) {
  // Bullets without side bounces ignore the walls and fly on until something else stops them.
  if (!_canBounceFromSides) return;
  // Each wall has an outward side: +x for the right wall, -x for the left.
  float outward = 0.0f;
  if (pos.x >= kWallX) outward = 1.0f;
  if (pos.x <= -kWallX) outward = -1.0f;
  if (outward == 0.0f) return;
  // The sign combines side and yaw: yaw 30 at the right wall gives 30, into it, while the same yaw
  // at the left wall gives -30, away from it.
  const float heading = _currentBounceAngle * outward;  // > 0: into the wall
  if (_bounceCount <= 0) {
    if (heading > 0.0f) ReturnToPool();
    return;
  }
  // The turning bullet still takes its step and may stand beyond the wall next frame; without this
  // test it would spend another bounce there.
  if (heading < 0.0f) return;  // already heading back to the road
  // Turned back toward the road whichever wall it is, at the mirror angle of its bag draw.
  --_bounceCount;
  // At the right wall a target angle of 20 becomes yaw -20, and at the left wall it becomes +20,
  // whatever sign the angle had.
  const float yaw = -outward * std::fabs(_targetBounceAngle);
  GetTransform().SetRotation(engine::Quaternion::Euler({0.0f, yaw, 0.0f}));
  _targetBounceAngle = yaw;
  UpdateCurrentBounceAngle();
}

// Swings to the opposite side at each call, whatever was hit: a target angle of 20 turns the
// bullet to -20, the next bounce to 20 again.
void Bullet::Bounce() {
  if (_bounceCount <= 0) return;
  --_bounceCount;
  GetTransform().SetRotation(engine::Quaternion::Euler({0.0f, -_targetBounceAngle, 0.0f}));
  _targetBounceAngle = -_targetBounceAngle;
  UpdateCurrentBounceAngle();
}

void Bullet::UpdateCurrentBounceAngle() {
  // Brings the yaw into -180 to 180, so that its sign tells right from left: 330 becomes -30.
  float yaw = engine::Mathf::Repeat(GetTransform().EulerAngles().y, 360.0f);
  if (yaw > 180.0f) yaw -= 360.0f;
  _currentBounceAngle = yaw;
}

void Bullet::Trigger(bool haveWait, bool canBounce, bool ignoreDestroy) {
  _haveWait = haveWait;
  // Goes off first, while the bullet is still at the place of the hit; ReturnToPool may hand it
  // back to the pool.
  CheckPowerHit();
  if (ignoreDestroy) return;
  if (canBounce) {
    Bounce();
    return;
  }
  // A bullet that has already stopped may be hit again while it falls or sticks, and must not be
  // returned twice.
  if (_canGoToTarget) ReturnToPool();
}

void Bullet::CheckPowerHit() {
  // The power leaves the bullet before anything goes off, so a second hit finds none.
  std::shared_ptr<const BulletPowerData> power = std::move(ActivePowerData);
  ActivePowerData = nullptr;
  if (!power || !power->hasExplosion) return;
  const engine::Vector3 position = GetTransform().Position();
  if (BulletExplosion* explosion = explosionPrefab.Instantiate()) {
    explosion->GetTransform().SetPositionAndRotation(position, engine::Quaternion::Identity());
    if (engine::SphereCollider* sphere = explosion->SphereCol()) {
      sphere->radius = power->explosionRange;
    }
    explosion->SetTargetBullet(*this);
    GetWorld().Destroy(&explosion->GetGameObject(), 0.1f);
  }
  if (power->explosionSfxData) power->explosionSfxData->PlaySfx();
  if (engine::GameObject* effect = power->explosionPrefab.Instantiate()) {
    effect->GetTransform().SetPositionAndRotation(position, engine::Quaternion::Identity());
  }
}

// Ends the flight in one of three ways: a fall when _haveWait is set, a stay on the target when
// _canStuck is set, or straight back to the pool. The fall is tested first. Both delays last
// bulletDownTime.
void Bullet::ReturnToPool() {
  if (engine::TrailRenderer* trail = trailRenderer.Get()) {
    trail->SetEnabled(false);
    trail->Clear();
  }
  if (engine::ParticleBurst* burst = particle.Get()) {
    burst->GetGameObject().SetActive(false);
    burst->Clear();
  }
  engine::Transform& transform = GetTransform();
  transform.SetRotation(engine::Quaternion::Identity());
  _bounceCount = 0;
  _targetBounceAngle = 0.0f;
  _canGoToTarget = false;
  if (TapeBullet* roll = tapeBullet.Get()) roll->KillTape(false);
  Unregister();
  if (_haveWait) {
    transform.SetLocalScale(engine::Vector3::One() * 0.75f);
    _haveWait = false;
    // Without a usable centre the bullet's own position serves, and Throw's random addition keeps
    // the radius above 0.
    engine::Vector3 center = transform.Position();
    if (!centerList.empty()) {
      const int index = engine::Random::Shared().Range(0, static_cast<int>(centerList.size()));
      if (engine::GameObject* c = centerList[static_cast<size_t>(index)].Get()) {
        center = c->GetTransform().Position();
      }
    }
    Throw(center, engine::Random::Shared().Range(3.0f, 7.0f));
    if (engine::RigidBody* body = rb.Get()) body->useGravity = true;
    if (engine::Collider* solid = hardCollider.Get()) solid->GetGameObject().SetActive(true);
    // A timer still pending from before would otherwise pool the bullet a second time.
    _bulletDownTween.Kill();
    _bulletDownTween =
        engine::Tweens()
            .DelayedCall(bulletDownTime,
                         [this] {
                           // Undoes what Throw and the fall switched on, so that physics does not
                           // move the bullet during its next flight.
                           if (engine::RigidBody* body = rb.Get()) {
                             body->useGravity = false;
                             body->isKinematic = true;
                             body->constraints = engine::RigidBodyConstraints::FreezeAll;
                             body->SetVelocity(engine::Vector3::Zero());
                             body->SetAngularVelocity(engine::Vector3::Zero());
                           }
                           if (engine::Collider* solid = hardCollider.Get()) {
                             solid->GetGameObject().SetActive(false);
                           }
                           // The fall turned it: the next shot flies straight.
                           GetTransform().SetRotation(engine::Quaternion::Identity());
                           GoBack();
                         })
            .SetTarget(this);
    return;
  }
  if (!_canStuck) {
    GoBack();
    return;
  }
  _canStuck = false;
  _bulletDownTween.Kill();
  _bulletDownTween =
      engine::Tweens()
          .DelayedCall(bulletDownTime,
                       [this] {
                         // OpenStuck hung the bullet on its target, so it must move back under its
                         // home before it is pooled.
                         engine::GameObject* parent = _poolParent.Get();
                         GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr);
                         GoBack();
                       })
          .SetTarget(this);
}

void Bullet::GoBack() {
  if (_returnToPool) {
    _returnToPool(this);
  } else {
    GetWorld().Destroy(&GetGameObject());  // its gun, and the pool with it, is gone
  }
}

void Bullet::Throw(engine::Vector3 center, float force) {
  engine::RigidBody* body = rb.Get();
  if (!body) return;
  // The last fall left the body kinematic and frozen, and both have to be lifted before the push
  // can move it.
  body->isKinematic = false;
  body->constraints = engine::RigidBodyConstraints::None;
  // The added 0.1 to 0.5 keeps the bullet inside the push radius even when it stands farther from
  // the centre.
  const float radius = engine::Vector3::Distance(center, GetTransform().Position()) +
                       engine::Random::Shared().Range(0.1f, 0.5f);
  body->AddExplosionForce(force, center, radius, -0.5f, engine::ForceMode::VelocityChange);
}

// Call this before the bullet is returned, as ReturnToPool reads the flag set here. The fixed y
// and z win over the forward offset when both are asked for.
void Bullet::OpenStuck(engine::Transform& target, bool haveYZConstrain, engine::Vector3 constrain,
                       bool haveForwardOffset, float forwardOffset) {
  _canStuck = true;
  engine::Transform& transform = GetTransform();
  if (haveYZConstrain) {
    transform.SetPosition({transform.Position().x, constrain.y, constrain.z});
  } else if (haveForwardOffset) {
    transform.SetPosition(transform.Position() + transform.Forward() * forwardOffset);
  }
  transform.SetParent(&target, true);
}

TapeBullet* Bullet::RollTape(engine::Transform& parent) {
  TapeBullet* roll = tapeBullet.Get();
  if (!roll) return nullptr;
  // The copy is made while the roll still has its model, so the clone can read its levels.
  engine::GameObject* copy = engine::Instantiate(roll->GetGameObject());
  if (TapeModel* model = roll->CurrentTapeModel()) model->GetGameObject().SetActive(false);
  roll->ResetModel();
  if (!copy) return nullptr;
  // The copy takes its pose and unit scale under the roll's own parent first, so that scale one is
  // measured against the bullet and not against the stack.
  engine::Transform& t = copy->GetTransform();
  t.SetParent(roll->GetTransform().Parent(), false);
  t.SetPositionAndRotation(roll->GetTransform().Position(), roll->GetTransform().Rotation());
  t.SetLocalScale(engine::Vector3::One());
  t.SetParent(&parent, true);
  auto* clone = copy->GetComponent<TapeBullet>();
  if (clone) clone->Clone(*roll);
  return clone;
}

// Construct clears the power, so this has to come after the launch. Without a catalogue the bullet
// ends up with no power.
void Bullet::SetPower(const std::string& powerId) {
  ActivePowerData = bulletPowerCatalog ? bulletPowerCatalog->GetBulletPowerById(powerId) : nullptr;
  if (ActivePowerData && ActivePowerData->shootSfx) ActivePowerData->shootSfx->PlaySfx();
}

void Bullet::IncreaseDamage(float value) {
  // Entered in the launch damage too, so the flight's decay keeps the bonus.
  _damage += value;
  // A bonus of 5 at p = 0.4 on a launch damage of 10 shows as 6 + 5 = 11 now, and the next
  // recalculation makes it about 15 * 0.6 = 9.
  _initalDamage += value;
}

void Bullet::OnDisable() {
  Unregister();
  // The timer's callback holds this bullet, so it must not fire once the bullet is disabled.
  _bulletDownTween.Kill();
}

}  // namespace TolvekGame::InGame
