/*
 * Keeps the cards and the shared power queue in step with the level by listening to three events.
 * A level start shows the card area and clears cards and queue, a collected power spawns a card
 * and starts its count, and the bonus end hides the area and empties the queue. The handlers
 * capture this manager, so the subscriptions made in Construct are disposed in OnDestroy.
 */
#include "game/weapon/BulletPowerManager.h"

#include "engine/scene/World.h"
#include "game/core/messages/BonusMessages.h"
#include "game/core/messages/BulletPowerMessages.h"
#include "game/flow/Level.h"
#include "game/weapon/BulletPowerShapeChanger.h"

namespace TolvekGame::InGame {

using ReactiveSystem::ReactiveMessageHelper;

void BulletPowerManager::Construct() {
  // The queue is static and can outlive a manager, so it is emptied here as well as at the level
  // start.
  InitBulletPowers();
  _subscriptions.push_back(ReactiveMessageHelper::OnEvent<Level::LevelStartedREvent>().Subscribe(
      [this](const Level::LevelStartedREvent&) {
        ShowMain(true);
        InitBulletPowers();
      }));
  _subscriptions.push_back(ReactiveMessageHelper::OnEvent<BulletPowerCollectedREvent>().Subscribe(
      [this](const BulletPowerCollectedREvent& collected) {
        SpawnBulletPowerCard(collected.Data, collected.StarLevel);
      }));
  _subscriptions.push_back(
      ReactiveMessageHelper::OnEvent<BonusEndREvent>().Subscribe([this](const BonusEndREvent&) {
        ShowMain(false);
        StopCounter();
      }));
}

void BulletPowerManager::OnDestroy() {
  for (ReactiveSystem::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

void BulletPowerManager::ShowMain(bool show) {
  if (engine::GameObject* main = mainRoot.Get()) main->SetActive(show);
}

void BulletPowerManager::InitBulletPowers() {
  for (auto& card : SpawnedBulletPowerCardList) {
    if (BulletPowerCard* c = card.Get()) GetWorld().Destroy(&c->GetGameObject());
  }
  SpawnedBulletPowerCardList.clear();
  // Destroying the cards does not take back powers they already queued; left here, those would go
  // to the next bullets.
  BulletPowerStatic::PowerDataQueue().clear();
}

BulletPowerCard* BulletPowerManager::SpawnBulletPowerCard(
    std::shared_ptr<const BulletPowerData> data, int starLevel) {
  engine::GameObject* root = powerCardSpawnRoot.Get();
  BulletPowerCard* card =
      bulletPowerCardPrefab.Instantiate(root ? &root->GetTransform() : &GetTransform());
  if (!card) return nullptr;
  // Build must precede StartCount, which reads the cooldown from the card's data and star level.
  card->Build(std::move(data), starLevel);
  SpawnedBulletPowerCardList.push_back(card);
  card->StartCount();
  return card;
}

void BulletPowerManager::StartCounter() {
  for (auto& card : SpawnedBulletPowerCardList) {
    // A card destroyed elsewhere leaves an empty handle in the list, which is skipped.
    if (BulletPowerCard* c = card.Get()) c->StartCount();
  }
}

void BulletPowerManager::StopCounter() {
  BulletPowerStatic::PowerDataQueue().clear();
}

}  // namespace TolvekGame::InGame
