/*
 * Works out one start and one target in canvas units, then builds a batch of coins that share
 * them. Each coin carries its own value and reports it through the static IncreaseScore, so the
 * score rises as coins land and not when they are thrown. The profile picked in Awake colours the
 * coins.
 */
#include "game/util/CoinSpawner.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/ui/Canvas.h"
#include "game/core/Singleton.h"
#include "game/flow/ScoreManager.h"
#include "game/util/Coin.h"

namespace TolvekCore::Essential {

engine::Handle<CoinSpawner> CoinSpawner::_instance;

const CoinProfile* CoinSpawnerData::GetCoinProfile() const {
  for (const CoinProfile& profile : coinProfileList) {
    if (profile.coinType == currentCoinType) return &profile;
  }
  return coinProfileList.empty() ? nullptr : &coinProfileList.front();
}

void CoinSpawner::Awake() {
  _instance = this;
  // Points into the asset's own list, so it stays valid only while that list is neither resized
  // nor freed.
  _profile = coinSpawnerData ? coinSpawnerData->GetCoinProfile() : nullptr;
}

void CoinSpawner::IncreaseScore(int amount) {
  // With no score manager the amount is dropped.
  if (auto* score = Helpers::Singleton::Get<Managers::ScoreManager>()) {
    score->IncreaseScore(static_cast<float>(amount), true);
  }
}

void CoinSpawner::SpawnCoins(engine::Vector3 worldPos, int coinParticleCount,
                             int overwriteValuePerCoin, bool useWorldPos, bool useGravity,
                             bool useRandom) {
  const engine::Vector2Int screen = GetWorld().GetInput().ScreenSize();
  const engine::ui::Canvas* canvas = GetComponent<engine::ui::Canvas>();
  // Screen pixels to canvas units.
  const float toCanvas = canvas ? 1.0f / canvas->ScaleFactor(screen) : 1.0f;
  engine::Vector3 start;
  engine::Camera* camera = engine::Camera::Main();
  if (useWorldPos && camera) {
    engine::Vector3 point = camera->WorldToScreenPoint(worldPos);
    // Moves the origin to the screen centre before scaling: on a screen 1080 wide with a scale
    // factor of 2, x = 810 becomes 270 pixels, then 135 units.
    start = {(point.x - screen.x * 0.5f) * toCanvas, (point.y - screen.y * 0.5f) * toCanvas,
             point.z};
  }
  if (useRandom) {
    engine::Random& random = engine::Random::Shared();
    engine::Vector2 disc = random.InsideUnitCircle();
    // Drawn once before the loop, so the whole batch shares the offset.
    start += engine::Vector3(disc.x * screen.x * toCanvas, disc.y * screen.y * toCanvas, 0.0f);
  }
  engine::Vector3 target;
  if (coinText) target = {coinText->anchoredPosition.x, coinText->anchoredPosition.y, 0.0f};
  // Only -1 means the default; zero and other negatives pass through unchanged.
  const int value = overwriteValuePerCoin == -1 ? 1 : overwriteValuePerCoin;
  for (int i = 0; i < coinParticleCount; ++i) {
    engine::GameObject* object = coinBlueprint.Instantiate(GetWorld(), &GetTransform());
    // One failed copy ends the batch; coins already built still fly and pay.
    if (!object) return;
    Coin* coin = object->GetComponent<Coin>();
    if (!coin) coin = object->AddComponent<Coin>();
    coin->Build(start, target, value, false, useGravity, &CoinSpawner::IncreaseScore,
                _profile ? &_profile->coinSprite : nullptr);
  }
}

}  // namespace TolvekCore::Essential
