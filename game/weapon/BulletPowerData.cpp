/*
 * Turns levels into entries of a power's tables and finds powers in the catalog. The table lookups
 * clamp the index into the list and return a neutral value when it is empty, so short lists need
 * no special care from callers. The catalog can be searched by id in the list, by name in the map,
 * or at random; the map reflects list changes only after Sync.
 */
#include "game/weapon/BulletPowerData.h"

#include <algorithm>

#include "engine/time/Random.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"

namespace TolvekGame::InGame {

int SavedPowerDamageLevel(const std::string& powerId) {
  auto* game = TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::GameManager>();
  // Without a game manager or save data, powers simply count as level 0.
  if (!game || !game->GetUpgradeSaveData()) return 0;
  return game->GetUpgradeSaveData()->GetBulletPowerDamageLevel(powerId);
}

float BulletPowerData::GetPower(int extraIndex) const {
  if (powerValueList.empty()) return 1.0f;
  const int last = static_cast<int>(powerValueList.size()) - 1;
  // With three values, saved level 2 and extraIndex 1, the sum 3 is clamped to 2, the last entry;
  // a negative sum gives the first.
  const int index = std::clamp(extraIndex + SavedPowerDamageLevel(id), 0, last);
  return powerValueList[static_cast<size_t>(index)];
}

engine::Color BulletPowerData::GetPowerSprite(int starIndex) const {
  if (powerSpriteList.empty()) return engine::Color::White();
  const int last = static_cast<int>(powerSpriteList.size()) - 1;
  return powerSpriteList[static_cast<size_t>(std::clamp(starIndex, 0, last))];
}

float BulletPowerData::CoolDown(int starLevel) const {
  if (coolDownList.empty()) return 0.0f;
  const int last = static_cast<int>(coolDownList.size()) - 1;
  return coolDownList[static_cast<size_t>(std::clamp(starLevel, 0, last))];
}

std::shared_ptr<const BulletPowerData> BulletPowerCatalog::GetBulletPowerById(
    const std::string& powerId) const {
  for (const auto& power : bulletPowerList) {
    if (power && power->ID() == powerId) return power.Shared();
  }
  return nullptr;
}

std::shared_ptr<const BulletPowerData> BulletPowerCatalog::GetBulletPower(
    const std::string& name) const {
  engine::AssetRef<BulletPowerData> found;
  // Stays empty when the name is unknown, which makes the result null.
  typeToBulletPowerDict.TryGetValue(name, found);
  return found.Shared();
}

std::shared_ptr<const BulletPowerData> BulletPowerCatalog::GetRandomData() const {
  if (bulletPowerList.empty()) return nullptr;
  const int index = engine::Random::Shared().Range(0, static_cast<int>(bulletPowerList.size()));
  return bulletPowerList[static_cast<size_t>(index)].Shared();
}

void BulletPowerCatalog::Sync() {
  typeToBulletPowerDict.Clear();
  for (const auto& power : bulletPowerList) {
    // Keyed by name, not id, so GetBulletPower and GetBulletPowerById expect different strings.
    if (power) typeToBulletPowerDict.Set(power->MyName(), power);
  }
}

}  // namespace TolvekGame::InGame
