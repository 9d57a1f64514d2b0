#pragma once
// The scene-wide holder of the floating-number templates that hit numbers spawn from, and the
// thrower of coin images that fly into the money counter and pay when they arrive. It sits on
// the UI canvas; coin positions are canvas units from the canvas centre (x right, y down).
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Blueprint.h"
#include "game/util/FloatingNumber.h"

namespace TolvekCore::Essential {

enum class CoinType { StarCoin = 0, BlueDiamond = 1, Dollar = 2, Custom = 3 };

struct CoinProfile {
  CoinType coinType = CoinType::Dollar;
  engine::Color coinSprite = engine::Color::White();  // the coin image's look

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("coinType", coinType);
    v("coinSprite", coinSprite);
  }
};

struct CoinSpawnerData : engine::DataAsset {
  CoinType currentCoinType = CoinType::Dollar;
  std::vector<CoinProfile> coinProfileList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("currentCoinType", currentCoinType);
    v("coinProfileList", coinProfileList);
  }

  // The first profile of the current type, else the first profile; null for an empty list.
  const CoinProfile* GetCoinProfile() const;
};

class CoinSpawner : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> coinText;  // where the coins fly
  engine::AssetRef<CoinSpawnerData> coinSpawnerData;
  Blueprint coinBlueprint;
  Blueprint basicNumber;
  Blueprint damageNumber;
  Blueprint hitNumber;
  Blueprint criticalHitNumber;
  Blueprint obstacleNumber;
  Blueprint moneyNumber;
  Blueprint decreaseExp;
  engine::Handle<engine::ParticleBurst> coinParticle;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("coinText", coinText);
    v("coinSpawnerData", coinSpawnerData);
    v("coinBlueprint", coinBlueprint);
    v("basicNumber", basicNumber);
    v("damageNumber", damageNumber);
    v("hitNumber", hitNumber);
    v("criticalHitNumber", criticalHitNumber);
    v("obstacleNumber", obstacleNumber);
    v("moneyNumber", moneyNumber);
    v("decreaseExp", decreaseExp);
    v("coinParticle", coinParticle);
  }

  // The last spawner created, or null.
  static CoinSpawner* Instance() { return _instance.Get(); }

  FloatingNumberPool& BasicNumber() { return _basic; }
  FloatingNumberPool& DamageNumber() { return _damage; }
  FloatingNumberPool& HitNumber() { return _hit; }
  FloatingNumberPool& CriticalDamageNumber() { return _critical; }
  FloatingNumberPool& ObstacleNumber() { return _obstacle; }
  FloatingNumberPool& MoneyNumber() { return _money; }
  FloatingNumberPool& DecreaseExp() { return _decreaseExp; }
  engine::ParticleBurst* CoinParticle() const { return coinParticle.Get(); }

  // Throws coins from `worldPos` (the screen centre unless useWorldPos) to the money counter;
  // each pays overwriteValuePerCoin (1 when -1) on arrival, through the income upgrade.
  void SpawnCoins(engine::Vector3 worldPos, int coinParticleCount, int overwriteValuePerCoin,
                  bool useWorldPos, bool useGravity, bool useRandom);
  static void IncreaseScore(int amount);

  void Awake() override;

 private:
  static engine::Handle<CoinSpawner> _instance;
  const CoinProfile* _profile = nullptr;
  FloatingNumberPool _basic{&basicNumber};
  FloatingNumberPool _damage{&damageNumber};
  FloatingNumberPool _hit{&hitNumber};
  FloatingNumberPool _critical{&criticalHitNumber};
  FloatingNumberPool _obstacle{&obstacleNumber};
  FloatingNumberPool _money{&moneyNumber};
  FloatingNumberPool _decreaseExp{&decreaseExp};
};

}  // namespace TolvekCore::Essential

template <>
struct engine::EnumNames<TolvekCore::Essential::CoinType> {
  using T = TolvekCore::Essential::CoinType;
  static constexpr EnumName<T> values[] = {{T::StarCoin, "StarCoin"},
                                           {T::BlueDiamond, "BlueDiamond"},
                                           {T::Dollar, "Dollar"},
                                           {T::Custom, "Custom"}};
};
