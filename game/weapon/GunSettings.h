#pragma once
// Every number of one gun, keyed by UpgradeType: four curve properties (fire rate, bullet damage,
// range and speed) and three counters (spread, bounces, and the gun count, which the player
// handles itself). Each gun owns a copy of the authored asset, so in-level bonuses never touch
// the template. The weapon only reads the resulting values.
#include <functional>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "game/progression/UpgradeData.h"
#include "game/weapon/GunPropertyContainer.h"
#include "game/weapon/UpgradeType.h"

namespace TolvekGame::InGame {

class GunSettings : public engine::DataAsset {
 public:
  using UpgradeType = Interactable::DoorSystem::UpgradeType;

  using UpgradeData = UpgradeSystem::UpgradeData;

  // The shop upgrades that feed the bought levels of fire rate and range.
  engine::AssetRef<UpgradeData> fireRateUpgradeData;
  engine::AssetRef<UpgradeData> bulletRangeUpgradeData;
  GunPropertyContainer bulletSpeedGunPropertyContainer;
  GunPropertyContainer fireRateGunPropertyContainer;
  GunPropertyContainer bulletDamageGunPropertyContainer;
  GunPropertyContainer bulletRangeGunPropertyContainer;
  float splash = 1.0f;
  float splashAngle = 2.0f;  // exposed; nothing consumes it
  float bounceCount = 0.0f;
  bool canBounceFromSides = false;
  std::vector<float> bounceAngles;  // yaw angles in degrees a bounce may take

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("fireRateUpgradeData", fireRateUpgradeData);
    v("bulletRangeUpgradeData", bulletRangeUpgradeData);
    v("bulletSpeedGunPropertyContainer", bulletSpeedGunPropertyContainer);
    v("fireRateGunPropertyContainer", fireRateGunPropertyContainer);
    v("bulletDamageGunPropertyContainer", bulletDamageGunPropertyContainer);
    v("bulletRangeGunPropertyContainer", bulletRangeGunPropertyContainer);
    v("splash", splash);
    v("splashAngle", splashAngle);
    v("bounceCount", bounceCount);
    v("canBounceFromSides", canBounceFromSides);
    v("bounceAngles", bounceAngles);
  }

  // Invoked after every spread increase; may be empty.
  std::function<void()> OnSplashUpgradeAction;

  // Resets the temporary bonuses of the copy and ends its shop subscriptions as it goes.
  ~GunSettings() override;

  // Seconds per shot: the fire-rate property's real value is a rate in shots per second.
  float FireRate() const { return 1.0f / fireRateGunPropertyContainer.RealValue(); }
  float BulletDamage() const { return bulletDamageGunPropertyContainer.RealValue(); }
  float BulletRange() const { return bulletRangeGunPropertyContainer.RealValue(); }
  float BulletSpeed() const { return bulletSpeedGunPropertyContainer.RealValue(); }
  GunPropertyContainer& BulletSpeedGunPropertyContainer() {
    return bulletSpeedGunPropertyContainer;
  }
  GunPropertyContainer& FireRateGunPropertyContainer() { return fireRateGunPropertyContainer; }
  GunPropertyContainer& BulletDamageGunPropertyContainer() {
    return bulletDamageGunPropertyContainer;
  }
  GunPropertyContainer& BulletRangeGunPropertyContainer() {
    return bulletRangeGunPropertyContainer;
  }

  // The counters clamped to [0, 20], then rounded down.
  int BounceCount() const;
  int Splash() const;
  float SplashAngle() const { return splashAngle; }
  bool CanBounceFromSides() const { return canBounceFromSides; }

  void Init();
  void ApplyTemporaryUpgrade(float upgradeLevel, UpgradeType type);
  // Sets (does not add) the bought shop level of a curve property.
  void ApplyPermanentUpgrade(float upgradeLevel, UpgradeType type);
  void UpgradeSplash(float upgradeLevel);
  // Draws from a bag refilled with every authored angle when empty, so each angle comes once
  // before any repeats. 0 when no angle is authored.
  float FetchRandomBounceAngle();
  void ResetTemporaryUpgrades();
  // The bought levels from the upgrade manager's live records, kept up to date by their upgrade
  // notices. Without an upgrade manager, or for a name it does not know, the levels stay.
  void UpdatePermanentUpgrades();
  void OnBulletRangeUiUpgrade(int upgradeLevel);
  void OnFireRateUiUpgrade(int upgradeLevel);

  // The curve property of a type; null (and "Property not found" in the debug log) for the
  // counters and the gun count.
  GunPropertyContainer* GetProperty(UpgradeType type);

 private:
  struct ShopLink {
    engine::AssetRef<UpgradeData> record;
    engine::ListenerId listener;
  };
  void Link(ShopLink& link, const engine::AssetRef<UpgradeData>& authored, UpgradeType type);
  static void Unlink(ShopLink& link);

  std::vector<float> _bounceAnglesCopy;
  ShopLink _fireRateUpgradeDataInstance;
  ShopLink _bulletRangeUpgradeInstance;
};

}  // namespace TolvekGame::InGame
