/*
 * Ties the weapon's classes to the text names under which assets refer to them. A single function
 * makes all the calls inside the initializer of a local static, so the whole list runs at the
 * first call and later calls pass over it.
 */
#include "game/weapon/WeaponTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/BulletCreator.h"
#include "game/weapon/BulletDetector.h"
#include "game/weapon/BulletExplosion.h"
#include "game/weapon/BulletPowerCard.h"
#include "game/weapon/BulletPowerData.h"
#include "game/weapon/BulletPowerManager.h"
#include "game/weapon/BulletPowerShapeChanger.h"
#include "game/weapon/GunController.h"
#include "game/weapon/GunPointsController.h"
#include "game/weapon/GunSettings.h"
#include "game/weapon/GunSettingsContainer.h"
#include "game/weapon/TapeBullet.h"
#include "game/weapon/TapeGunModel.h"
#include "game/weapon/TapeModel.h"
#include "game/weapon/TapePinDetector.h"
#include "game/weapon/TapeWeaponController.h"
#include "game/weapon/WeaponHolder.h"

namespace TolvekGame::InGame {

// A new weapon type that an asset names needs its line in this list as well as its header above.
void RegisterWeaponTypes() {
  // The language runs this initializer once, even when threads call at the same time. If a
  // registration throws, the static stays unset and the next call starts the list again from the
  // top.
  static const bool registered = [] {
    // The string is the key, separate from the C++ name: a class can be renamed freely, but
    // changing its string cuts off the assets that use it.
    engine::RegisterDataAsset<GunSettings>("GunSettings");
    engine::RegisterDataAsset<GunSettingsContainer>("GunSettingsContainer");
    // Data assets and components go through different calls, so pick the one that fits the class;
    // this component stands among data assets.
    engine::RegisterComponent<GunPointsController>("GunPointsController");
    engine::RegisterDataAsset<TapeColorData>("TapeColorData");
    engine::RegisterDataAsset<TapeColorCatalog>("TapeColorCatalog");
    engine::RegisterDataAsset<TapeModelCatalog>("TapeModelCatalog");
    engine::RegisterDataAsset<TapeGunModelCatalog>("TapeGunModelCatalog");
    engine::RegisterDataAsset<BulletPowerData>("BulletPowerData");
    engine::RegisterDataAsset<BulletPowerCatalog>("BulletPowerCatalog");
    engine::RegisterComponent<Bullet>("Bullet");
    engine::RegisterComponent<BulletCreator>("BulletCreator");
    engine::RegisterComponent<BulletDetector>("BulletDetector");
    engine::RegisterComponent<EnemyBulletDetector>("EnemyBulletDetector");
    engine::RegisterComponent<BulletExplosion>("BulletExplosion");
    engine::RegisterComponent<BulletPowerShapeChanger>("BulletPowerShapeChanger");
    engine::RegisterComponent<BulletPowerManager>("BulletPowerManager");
    engine::RegisterComponent<BulletPowerCard>("BulletPowerCard");
    engine::RegisterComponent<GunController>("GunController");
    engine::RegisterComponent<WeaponHolder>("WeaponHolder");
    engine::RegisterComponent<TapeWeaponController>("TapeWeaponController");
    engine::RegisterComponent<TapeGunModel>("TapeGunModel");
    engine::RegisterComponent<TapeBullet>("TapeBullet");
    engine::RegisterComponent<TapeModel>("TapeModel");
    engine::RegisterComponent<TapeTrailBase>("TapeTrailBase");
    engine::RegisterComponent<PinBase>("PinBase");
    engine::RegisterComponent<TapePinDetector>("TapePinDetector");
    engine::RegisterComponent<TapeDetector>("TapeDetector");
    engine::RegisterComponent<TapeModelChanger>("TapeModelChanger");
    // The value only gives the static something to hold.
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame::InGame
