#pragma once
// Pools bullets and launches them: on a timer (automatic fire) or once per shot of its holder's
// tape weapon (manual mode), from the first muzzle, and from every muzzle for a triple-shot power
// taken by one of its own bullets. Nothing is launched while firing is stopped.
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/presentation/SfxData.h"
#include "game/util/ObjectPool.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/GunSettings.h"

namespace TolvekGame::InGame {

class TapeWeaponController;

class BulletCreator : public engine::Component {
 public:
  using Muzzles = std::vector<engine::Handle<engine::GameObject>>;

  bool isPlayer = true;
  engine::AssetRef<TolvekCore::Audio::SfxData> shootSfxData;
  bool isManuelShoot = false;  // fire only on tape shots

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("isPlayer", isPlayer);
    v("shootSfxData", shootSfxData);
    v("isManuelShoot", isManuelShoot);
  }

  // Invoked at every shot.
  engine::Event<> OnShoot;

  // The pool is made here, with 10 bullets in advance under the level.
  void Initialize(engine::AssetRef<GunSettings> gunSettings, bool canFire, Muzzles muzzles,
                  engine::TemplateRef<Bullet> bulletPrefab, float bulletXOffset,
                  engine::Handle<engine::GameObject> gyro);
  // The tape weapon whose shots this creator answers in manual mode.
  void SetTapeWeapon(engine::Handle<TapeWeaponController> weapon) { _tapeWeapon = weapon; }
  // Also lags the automatic fire by |x| x 0.25 s.
  void SetBulletXOffset(float x);
  void Shoot(float overrideDamage, int bulletOrder);
  Bullet* GetBullet(engine::GameObject& muzzle, bool ignorePower, float overrideDamage,
                    int bulletOrder);
  void PlaySFX();
  void SetStatusFireBullet(bool canFire) { _canFire = canFire; }
  void ChangeDefaultStatusFireBullet(bool canFire) { _defaultCanFire = canFire; }
  void BackToDefaultFireBulletStatus() { _canFire = _defaultCanFire; }
  bool CanFire() const { return _canFire; }
  bool DefaultCanFire() const { return _defaultCanFire; }
  float RateTime() const { return _rateTime; }
  size_t PooledCount() const { return _bulletPool ? _bulletPool->PooledCount() : 0; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unsubscribe();

  Muzzles _muzzleList;
  engine::Handle<engine::GameObject> _gyro;
  std::unique_ptr<TolvekCore::Essential::ObjectPooling::ObjectPool<Bullet>> _bulletPool;
  float _rateTime = 0.0f;
  float _bulletXOffset = 0.0f;
  bool _initialized = false;
  bool _defaultCanFire = false;
  bool _canFire = false;
  engine::AssetRef<GunSettings> _gunSetting;
  double _shootTimer = -1.0e9;
  ReactiveSystem::Subscription _tapeShot;
  ReactiveSystem::Subscription _powerShape;
  bool _canMultiShot = false;
  engine::Handle<TapeWeaponController> _tapeWeapon;
  // The bullet whose power is being chosen, so a triple shot arms only the creator that launched
  // the bullet taking it.
  Bullet* _launching = nullptr;
};

}  // namespace TolvekGame::InGame
