#pragma once
// A bullet power: a timed special shot picked up on the road. Its card fills a gauge and queues
// the power; the next player bullet takes it: a new shape, a damage bonus, its shot sound, and
// perhaps an explosion on its first hit. "BulletPower_Triple" also fires from every muzzle.
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/math/Color.h"
#include "game/presentation/SfxData.h"

namespace TolvekGame::InGame {

inline constexpr const char* kTriplePowerId = "BulletPower_Triple";

class BulletPowerData : public engine::DataAsset {
 public:
  std::string id;
  std::string myName;
  std::string cardDoorDescription;
  std::vector<float> powerValueList;  // damage bonus by level
  engine::AssetRef<TolvekCore::Audio::SfxData> shootSfx;
  std::vector<float> coolDownList;  // card cooldown in seconds by star level
  bool hasExplosion = false;
  float explosionRange = 0.0f;            // radius of the explosion sphere
  engine::TemplateRef<> explosionPrefab;  // the effect; may be empty
  engine::AssetRef<TolvekCore::Audio::SfxData> explosionSfxData;
  // The card's pictures by star level, as colours until the UI shows textures.
  std::vector<engine::Color> powerSpriteList;
  engine::Color bulletPowerDamageUpgradeSprite = engine::Color::White();
  std::vector<engine::Color> cardStarMaterialList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("id", id);
    v("myName", myName);
    v("cardDoorDescription", cardDoorDescription);
    v("powerValueList", powerValueList);
    v("shootSfx", shootSfx);
    v("coolDownList", coolDownList);
    v("hasExplosion", hasExplosion);
    v("explosionRange", explosionRange);
    v("explosionPrefab", explosionPrefab);
    v("explosionSfxData", explosionSfxData);
    v("powerSpriteList", powerSpriteList);
    v("bulletPowerDamageUpgradeSprite", bulletPowerDamageUpgradeSprite);
    v("cardStarMaterialList", cardStarMaterialList);
  }

  const std::string& ID() const { return id; }
  const std::string& MyName() const { return myName; }

  // The damage bonus at `extraIndex` levels above the saved power damage level; 1 without values.
  float GetPower(int extraIndex) const;
  engine::Color GetPowerSprite(int starIndex) const;
  // The card cooldown for a star level (the last entry above the list); 0 without entries.
  float CoolDown(int starLevel) const;
};

class BulletPowerCatalog : public engine::DataAsset {
 public:
  std::vector<engine::AssetRef<BulletPowerData>> bulletPowerList;
  engine::SerializedDictionary<std::string, engine::AssetRef<BulletPowerData>>
      typeToBulletPowerDict;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("bulletPowerList", bulletPowerList);
    v("typeToBulletPowerDict", typeToBulletPowerDict);
  }

  // The first entry with that id, or null.
  std::shared_ptr<const BulletPowerData> GetBulletPowerById(const std::string& powerId) const;
  // The map entry, or null.
  std::shared_ptr<const BulletPowerData> GetBulletPower(const std::string& name) const;
  // A uniformly drawn entry; null when the list is empty.
  std::shared_ptr<const BulletPowerData> GetRandomData() const;
  // Authoring aid: rebuilds the map from the list, keyed by MyName.
  void Sync();
};

// The saved damage level of a power; 0 when none is saved.
int SavedPowerDamageLevel(const std::string& powerId);

}  // namespace TolvekGame::InGame
