/*
 * Fires a gun's bullets, either on a timer in Update or, with isManuelShoot, when its own tape
 * weapon reports a shot. Both ways meet in Shoot, which sends one bullet from the first muzzle
 * through GetBullet. If that launch brings the triple power, the message handler sets
 * _canMultiShot and Shoot fires the other muzzles too. Initialize must come first, since nothing
 * is fired before it.
 */
#include "game/weapon/BulletCreator.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Singleton.h"
#include "game/core/messages/BulletPowerMessages.h"
#include "game/core/messages/TapeWeaponMessages.h"
#include "game/flow/InGameTime.h"
#include "game/flow/Level.h"
#include "game/weapon/BulletPowerShapeChanger.h"
#include "game/weapon/TapeWeaponController.h"

namespace TolvekGame::InGame {

using ReactiveSystem::ReactiveMessageHelper;
using TolvekCore::Essential::ObjectPooling::ObjectPool;

void BulletCreator::Initialize(engine::AssetRef<GunSettings> gunSettings, bool canFire,
                               Muzzles muzzles, engine::TemplateRef<Bullet> bulletPrefab,
                               float bulletXOffset, engine::Handle<engine::GameObject> gyro) {
  _gunSetting = std::move(gunSettings);
  _canFire = _defaultCanFire = canFire;
  _muzzleList = std::move(muzzles);
  _bulletXOffset = bulletXOffset;
  _gyro = gyro;
  // Bullets live under the level, so they go with it.
  Level* level = TolvekCore::Helpers::Singleton::Get<Level>();
  _bulletPool = std::make_unique<ObjectPool<Bullet>>(std::move(bulletPrefab), 10,
                                                     level ? &level->GetGameObject() : nullptr);
  _initialized = true;
}

void BulletCreator::SetBulletXOffset(float x) {
  // A negative start delays the first timed shot: x = 2 gives -0.5 s, so at 2 shots a second it
  // comes after 1 s instead of 0.5.
  _rateTime = -std::fabs(x) * 0.25f;
  _bulletXOffset = x;
}

void BulletCreator::OnEnable() {
  // Drops earlier subscriptions first, so that one shot message cannot fire twice.
  Unsubscribe();
  _tapeShot = ReactiveMessageHelper::OnEvent<TapeWeaponShootREvent>().Subscribe(
      [this](const TapeWeaponShootREvent& shot) {
        if (!isManuelShoot || !_canFire || !_tapeWeapon || shot.Sender != _tapeWeapon) return;
        TapeBullet* roll = shot.Roll.Get();
        if (!roll) return;
        Shoot(static_cast<float>(roll->CurrentLevel), shot.BulletOrder);
      });
  _powerShape = ReactiveMessageHelper::OnEvent<BulletPowerShapeChangedREvent>().Subscribe(
      [this](const BulletPowerShapeChangedREvent& changed) {
        Bullet* bullet = changed.TargetBullet.Get();
        if (!bullet || !changed.Data || changed.Data->ID() != kTriplePowerId) return;
        // _launching is set only while GetBullet runs CheckChange, so a power change on a bullet
        // already in flight does not trigger extra shots.
        if (_launching == bullet) _canMultiShot = true;
      });
}

void BulletCreator::OnDisable() {
  Unsubscribe();
}

void BulletCreator::Unsubscribe() {
  _tapeShot.Dispose();
  _powerShape.Dispose();
}

void BulletCreator::Update() {
  if (isManuelShoot || !_initialized || !_canFire || !_gunSetting) return;
  _rateTime += InGameTime::GetScaledDeltaTime(engine::Time::DeltaTime());
  const float rate = _gunSetting->FireRateGunPropertyContainer().RealValue();
  // The rate is in shots per second: 4 means one shot each 0.25 s. The timer restarts from 0, so a
  // long frame still fires one bullet.
  if (rate > 0.0f && _rateTime >= 1.0f / rate) {
    _rateTime = 0.0f;
    // A negative damage means the gun's own; 0 would count as an override.
    Shoot(-1.0f, 0);
  }
}

void BulletCreator::Shoot(float overrideDamage, int bulletOrder) {
  if (!_initialized) return;
  OnShoot.Invoke();
  engine::GameObject* first = _muzzleList.empty() ? nullptr : _muzzleList[0].Get();
  // Has to come before the _canMultiShot test, because this launch is what can set the flag.
  if (first) GetBullet(*first, false, overrideDamage, bulletOrder);
  if (!_canMultiShot) return;
  // Cleared before the extra bullets go out, so one triple power serves one shot.
  _canMultiShot = false;
  for (size_t k = 1; k < _muzzleList.size(); ++k) {
    if (engine::GameObject* muzzle = _muzzleList[k].Get()) {
      // The extra bullets get orders well apart from the first: order 3 at muzzle 2 becomes 105.
      GetBullet(*muzzle, true, overrideDamage, bulletOrder + 100 + static_cast<int>(k));
    }
  }
}

Bullet* BulletCreator::GetBullet(engine::GameObject& muzzle, bool ignorePower, float overrideDamage,
                                 int bulletOrder) {
  if (!_bulletPool || !_gunSetting) return nullptr;
  const engine::Vector3 muzzlePosition = muzzle.GetTransform().Position();
  Bullet* bullet = _bulletPool->Pull(muzzlePosition);
  if (!bullet) return nullptr;
  float targetX = 0.0f;
  if (isPlayer) {
    // The muzzle's side in the creator's own space picks the lane: left or centre goes to
    // -_bulletXOffset, right to +_bulletXOffset. The gyro, if present, then turns that into a
    // world x.
    const engine::Vector3 p = GetTransform().InverseTransformPoint(muzzlePosition);
    const engine::Vector3 lane{p.x <= 0.0f ? -_bulletXOffset : _bulletXOffset, 0.0f, 0.0f};
    engine::GameObject* gyro = _gyro.Get();
    targetX = gyro ? gyro->GetTransform().TransformPoint(lane).x : lane.x;
  }
  GunSettings& settings = *_gunSetting;
  bullet->Construct(overrideDamage >= 0.0f ? overrideDamage : settings.BulletDamage(),
                    settings.BulletRange(), settings.BulletSpeed(), isPlayer, targetX,
                    settings.BounceCount(), settings.FetchRandomBounceAngle(),
                    settings.CanBounceFromSides(), bulletOrder);
  if (isPlayer) {
    PlaySFX();
    // Must follow Construct, which resets the flag to false.
    bullet->IgnorePower = ignorePower;
    if (BulletPowerShapeChanger* changer = bullet->PowerShapeChanger()) {
      // Marks this bullet as the one being launched, so the power message sent during CheckChange
      // can be matched to it.
      _launching = bullet;
      changer->CheckChange(*bullet);
      _launching = nullptr;
    }
  }
  return bullet;
}

void BulletCreator::PlaySFX() {
  if (!shootSfxData || !_gunSetting) return;
  const double now = engine::Time::TimeSinceStart();
  const float rate = _gunSetting->FireRateGunPropertyContainer().RealValue();
  // Keeps sounds at least one firing interval apart, so several bullets of one shot are heard
  // once. A rate of 0 leaves no spacing, but calls at the same moment still play just one sound.
  const double spacing = rate > 0.0f ? 1.0 / rate : 0.0;
  if (now - _shootTimer <= spacing) return;
  shootSfxData->PlaySfx();
  _shootTimer = now;
}

}  // namespace TolvekGame::InGame
