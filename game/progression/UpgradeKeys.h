#pragma once
// Names of the upgrades that code looks up.
namespace TolvekGame::InGame::UpgradeSystem {

struct UpgradeKeys {
  static constexpr const char* FireRate = "FireRate";
  static constexpr const char* BulletPower = "Bullet_Power";
};

}  // namespace TolvekGame::InGame::UpgradeSystem
