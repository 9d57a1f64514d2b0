/*
 * Mounts a gun under the holder and passes on and off commands to that gun and its bullet creator.
 * PlayerInitialize has to run first, because it stores the gun that the later calls reach through
 * handles; a target that is absent at the time of a call is skipped.
 */
#include "game/weapon/WeaponHolder.h"

#include "game/weapon/BulletCreator.h"
#include "game/weapon/GunController.h"
#include "game/weapon/TapeWeaponController.h"

namespace TolvekGame::InGame {

GunController* WeaponHolder::GetGunController() const {
  return _gunController.Get();
}
TapeWeaponController* WeaponHolder::GetTapeWeaponController() const {
  return _tapeWeaponController.Get();
}
BulletCreator* WeaponHolder::GetBulletCreator() const {
  return bulletCreator.Get();
}

void WeaponHolder::PlayerInitialize(GunController& gun, float bulletXOffset,
                                    engine::Handle<engine::GameObject> gyro) {
  _gunController = &gun;
  _tapeWeaponController = gun.GetTapeWeaponController();
  engine::Transform& gunTransform = gun.GetTransform();
  engine::GameObject* parent = weaponParent.Get();
  // Parenting comes before the read below, since a local position is relative to the current
  // parent. The holder itself is the parent when weaponParent is empty.
  gunTransform.SetParent(parent ? &parent->GetTransform() : &GetTransform(), true);
  const engine::Vector3 local = gunTransform.LocalPosition();
  if (engine::GameObject* offset = weaponOffset.Get()) {
    // Takes over the gun's x and z with a fixed height: a gun at local (0.2, 0.5, 0.3) puts this
    // object at (0.2, 1, 0.3).
    offset->GetTransform().SetLocalPosition({local.x, 1.0f, local.z});
  }
  // Zeroed only after its old local position was copied, or the offset object would get zeros.
  gunTransform.SetLocalPosition(engine::Vector3::Zero());
  BulletCreator* creator = bulletCreator.Get();
  // Without a creator the gun is still stored and mounted; only the firing setup is skipped.
  if (!creator) return;
  creator->SetTapeWeapon(_tapeWeaponController);
  creator->Initialize(gun.GunSettings(), gun.IsActive(), gun.MuzzlePointsList(),
                      gun.BulletBlueprint(), bulletXOffset, gyro);
}

void WeaponHolder::SetBulletXOffset(float x) {
  if (BulletCreator* creator = bulletCreator.Get()) creator->SetBulletXOffset(x);
}

void WeaponHolder::ShowWeapon() {
  if (GunController* gun = _gunController.Get()) gun->BackToDefaultActivate();
  // Asks for the creator's default status instead of passing true; EnableWeapon and DisableWeapon
  // are the calls that change that default.
  EnableFireBullet();
}

void WeaponHolder::HideWeapon() {
  if (GunController* gun = _gunController.Get()) gun->HideWeapon();
  DisableFireBullet();
}

// Tells the creator alone, so unlike HideWeapon it leaves the gun as it is.
void WeaponHolder::StopShooting() {
  DisableFireBullet();
}

void WeaponHolder::EnableWeapon() {
  if (GunController* gun = _gunController.Get()) gun->EnableWeapon();
  if (BulletCreator* creator = bulletCreator.Get()) creator->ChangeDefaultStatusFireBullet(true);
}

void WeaponHolder::DisableWeapon() {
  if (GunController* gun = _gunController.Get()) gun->DisableWeapon();
  if (BulletCreator* creator = bulletCreator.Get()) creator->ChangeDefaultStatusFireBullet(false);
}

void WeaponHolder::DisableFireBullet() {
  if (BulletCreator* creator = bulletCreator.Get()) creator->SetStatusFireBullet(false);
}

void WeaponHolder::EnableFireBullet() {
  if (BulletCreator* creator = bulletCreator.Get()) creator->BackToDefaultFireBulletStatus();
}

}  // namespace TolvekGame::InGame
