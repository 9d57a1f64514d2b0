#pragma once
// The player-side mount made for each gun: it parents the gun and drives the gun's bullet
// creator, which answers this gun's tape weapon only.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace TolvekGame::InGame {

class BulletCreator;
class GunController;
class TapeWeaponController;

class WeaponHolder : public engine::Component {
 public:
  engine::Handle<BulletCreator> bulletCreator;
  engine::Handle<engine::GameObject> weaponParent;
  engine::Handle<engine::GameObject> weaponOffset;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("bulletCreator", bulletCreator);
    v("weaponParent", weaponParent);
    v("weaponOffset", weaponOffset);
  }

  GunController* GetGunController() const;
  TapeWeaponController* GetTapeWeaponController() const;
  BulletCreator* GetBulletCreator() const;

  void PlayerInitialize(GunController& gun, float bulletXOffset,
                        engine::Handle<engine::GameObject> gyro);
  void SetBulletXOffset(float x);
  void ShowWeapon();
  void HideWeapon();
  void StopShooting();
  void EnableWeapon();
  void DisableWeapon();
  void DisableFireBullet();
  void EnableFireBullet();

 private:
  engine::Handle<GunController> _gunController;
  engine::Handle<TapeWeaponController> _tapeWeaponController;
};

}  // namespace TolvekGame::InGame
