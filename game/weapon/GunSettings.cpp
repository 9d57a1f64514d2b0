/*
 * Holds a gun's upgrade state and recomputes a curve property whenever its bonus or bought level
 * changes. In-level upgrades arrive through ApplyTemporaryUpgrade, which adds to a counter or to a
 * curve property. Bought levels arrive through the shop links: Init clears the curve bonuses,
 * reads the current records and subscribes to later upgrades, which replace the permanent level.
 */
#include "game/weapon/GunSettings.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Random.h"
#include "game/core/Singleton.h"
#include "game/progression/UpgradeManager.h"

namespace TolvekGame::InGame {

namespace {

int ClampedCounter(float value) {
  return static_cast<int>(std::floor(engine::Mathf::Clamp(value, 0.0f, 20.0f)));
}

}  // namespace

GunSettings::~GunSettings() {
  ResetTemporaryUpgrades();
}

int GunSettings::BounceCount() const {
  return ClampedCounter(bounceCount);
}
int GunSettings::Splash() const {
  return ClampedCounter(splash);
}

void GunSettings::Init() {
  ResetTemporaryUpgrades();
  UpdatePermanentUpgrades();
}

void GunSettings::ApplyTemporaryUpgrade(float upgradeLevel, UpgradeType type) {
  switch (type) {
    case UpgradeType::Spread:
      UpgradeSplash(upgradeLevel);
      return;
    case UpgradeType::Bounce:
      bounceCount += upgradeLevel;
      return;
    default:
      break;
  }
  GunPropertyContainer* property = GetProperty(type);
  if (!property) return;
  property->temporaryUpgrade += upgradeLevel;
  property->UpdateRealValue();
}

void GunSettings::ApplyPermanentUpgrade(float upgradeLevel, UpgradeType type) {
  GunPropertyContainer* property = GetProperty(type);
  if (!property) return;
  // The shop reports its total level, so it replaces the old one; adding would count earlier
  // purchases again.
  property->permanentUpgrade = upgradeLevel;
  property->UpdateRealValue();
}

void GunSettings::UpgradeSplash(float upgradeLevel) {
  splash += upgradeLevel;
  if (OnSplashUpgradeAction) OnSplashUpgradeAction();
}

float GunSettings::FetchRandomBounceAngle() {
  if (_bounceAnglesCopy.empty()) _bounceAnglesCopy = bounceAngles;
  // Still empty after the refill means no angles are authored, and drawing an index would have no
  // valid range.
  if (_bounceAnglesCopy.empty()) return 0.0f;
  const int index = engine::Random::Shared().Range(0, static_cast<int>(_bounceAnglesCopy.size()));
  const float angle = _bounceAnglesCopy[static_cast<size_t>(index)];
  _bounceAnglesCopy.erase(_bounceAnglesCopy.begin() + index);
  return angle;
}

void GunSettings::ResetTemporaryUpgrades() {
  bulletSpeedGunPropertyContainer.ResetTemporaryUpgrades();
  fireRateGunPropertyContainer.ResetTemporaryUpgrades();
  bulletDamageGunPropertyContainer.ResetTemporaryUpgrades();
  bulletRangeGunPropertyContainer.ResetTemporaryUpgrades();
}

void GunSettings::UpdatePermanentUpgrades() {
  auto* manager = TolvekCore::Helpers::Singleton::Get<UpgradeSystem::UpgradeManager>();
  if (!manager) return;
  Link(_bulletRangeUpgradeInstance, bulletRangeUpgradeData, UpgradeType::BulletRange);
  Link(_fireRateUpgradeDataInstance, fireRateUpgradeData, UpgradeType::FireRate);
}

void GunSettings::Link(ShopLink& link, const engine::AssetRef<UpgradeData>& authored,
                       UpgradeType type) {
  // A repeated Link first drops the old subscription, so one purchase does not trigger two
  // listeners.
  Unlink(link);
  auto* manager = TolvekCore::Helpers::Singleton::Get<UpgradeSystem::UpgradeManager>();
  if (!manager || !authored) return;
  link.record = manager->GetUpgradeData(authored->UpgradeName());
  if (!link.record) return;
  // Levels bought before this point are applied here; the listener below covers only later ones.
  ApplyPermanentUpgrade(static_cast<float>(link.record->UpgradeLevel()), type);
  link.listener = link.record->OnUpgrade.Add([this, type](int level) {
    // Every type but FireRate is handled as bullet range, so a third linked property needs its own
    // branch.
    if (type == UpgradeType::FireRate) {
      OnFireRateUiUpgrade(level);
    } else {
      OnBulletRangeUiUpgrade(level);
    }
  });
}

void GunSettings::Unlink(ShopLink& link) {
  if (link.record) link.record->OnUpgrade.Remove(link.listener);
  // The listener id belongs to this record, so both are cleared together.
  link = {};
}

void GunSettings::OnBulletRangeUiUpgrade(int upgradeLevel) {
  ApplyPermanentUpgrade(static_cast<float>(upgradeLevel), UpgradeType::BulletRange);
}

void GunSettings::OnFireRateUiUpgrade(int upgradeLevel) {
  ApplyPermanentUpgrade(static_cast<float>(upgradeLevel), UpgradeType::FireRate);
}

// The pointer leads into this object, so callers change the property in place.
GunPropertyContainer* GunSettings::GetProperty(UpgradeType type) {
  switch (type) {
    case UpgradeType::FireRate:
      return &fireRateGunPropertyContainer;
    case UpgradeType::BulletDamage:
      return &bulletDamageGunPropertyContainer;
    case UpgradeType::BulletRange:
      return &bulletRangeGunPropertyContainer;
    case UpgradeType::BulletSpeed:
      return &bulletSpeedGunPropertyContainer;
    default:
      engine::Log::Debug("GunSettings", "Property not found");
      return nullptr;
  }
}

}  // namespace TolvekGame::InGame
