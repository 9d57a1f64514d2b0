#pragma once
// The bullet powers of a level: a card for every power picked up, under the card area; the area
// shows from the level start and hides at the bonus end, when the queue is emptied (the cards'
// own gauges keep cycling until the next level start removes them).
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ManagerBase.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/weapon/BulletPowerCard.h"
#include "game/weapon/BulletPowerData.h"

namespace TolvekGame::InGame {

class BulletPowerManager : public TolvekCore::Managers::ManagerBase {
 public:
  engine::AssetRef<BulletPowerCatalog> bulletPowerCatalog;
  engine::Handle<engine::GameObject> powerCardSpawnRoot;
  engine::Handle<engine::GameObject> cardCollectPoint;
  engine::TemplateRef<BulletPowerCard> bulletPowerCardPrefab;
  engine::Handle<engine::GameObject> mainRoot;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("bulletPowerCatalog", bulletPowerCatalog);
    v("powerCardSpawnRoot", powerCardSpawnRoot);
    v("cardCollectPoint", cardCollectPoint);
    v("bulletPowerCardPrefab", bulletPowerCardPrefab);
    v("mainRoot", mainRoot);
  }

  std::vector<engine::Handle<BulletPowerCard>> SpawnedBulletPowerCardList;

  void Construct() override;
  // Removes every card and empties the queue.
  void InitBulletPowers();
  BulletPowerCard* SpawnBulletPowerCard(std::shared_ptr<const BulletPowerData> data, int starLevel);
  // Restarts every card's count.
  void StartCounter();
  void StopCounter();

  void OnDestroy() override;

 private:
  void ShowMain(bool show);

  std::vector<ReactiveSystem::Subscription> _subscriptions;
};

}  // namespace TolvekGame::InGame
