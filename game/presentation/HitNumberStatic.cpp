/*
 * Shows hit words and numbers from the coin spawner's pools and decides when a hit becomes
 * critical. SpawnHitText uses two shared counters: HitCount picks the word and colour, CritCounter
 * counts towards the next critical hit. The critical and shake paths reset CritCounter before they
 * publish their message. Without a spawner the calls return null, but counting, sounds and
 * messages go on.
 */
#include "game/presentation/HitNumberStatic.h"

#include "game/core/ReactiveMessageHelper.h"
#include "game/core/messages/HitNumberMessages.h"
#include "game/presentation/PlayFx.h"
#include "game/util/CoinSpawner.h"

namespace Game::Systems::HitNumberSystem {

using TolvekCore::Essential::CoinSpawner;
using TolvekCore::Essential::FloatingNumberPool;

namespace {
// The spawner's template pool, or null when the scene has no spawner.
FloatingNumberPool* Pool(FloatingNumberPool& (CoinSpawner::*which)()) {
  // Fetched on each call rather than kept, so a pool pointer is not held across a change of
  // spawner.
  CoinSpawner* spawner = CoinSpawner::Instance();
  return spawner ? &(spawner->*which)() : nullptr;
}
}  // namespace

HitNumberStatic::FloatingNumber* HitNumberStatic::SpawnHitText(engine::Vector3 spawnPos) {
  // Hits 1 to 20 raise CritCounter from 0 to 20; hit 21 finds 20 here and goes critical. A
  // critical hit leaves HitCount alone, so the word and colour rotation resumes where it stopped.
  if (CritCounter >= kHitsBeforeCritical) return PublishCriticalHit(spawnPos);
  FloatingNumber* word = nullptr;
  if (FloatingNumberPool* pool = Pool(&CoinSpawner::HitNumber)) {
    word = pool->Spawn(spawnPos, GetHitText());
    if (word) word->SetLeftTextColor(GetHitColor());
  }
  // Raised after the word and colour are read, so the first hit uses entry 0 of both lists. With 5
  // words and 11 colours a pairing repeats after 55 normal hits.
  ++HitCount;
  ++CritCounter;
  return word;
}

HitNumberStatic::FloatingNumber* HitNumberStatic::SpawnObstacleNumber(engine::Vector3 spawnPos,
                                                                      const std::string& value) {
  FloatingNumberPool* pool = Pool(&CoinSpawner::ObstacleNumber);
  return pool ? pool->Spawn(spawnPos, value) : nullptr;
}

HitNumberStatic::FloatingNumber* HitNumberStatic::SpawnNumber(engine::Vector3 spawnPos,
                                                              float value) {
  FloatingNumberPool* pool = Pool(&CoinSpawner::BasicNumber);
  return pool ? pool->Spawn(spawnPos, TolvekCore::Essential::FormatNumber(value)) : nullptr;
}

HitNumberStatic::FloatingNumber* HitNumberStatic::SpawnMoney(engine::Vector3 spawnPos,
                                                             float value) {
  FloatingNumberPool* pool = Pool(&CoinSpawner::MoneyNumber);
  return pool ? pool->Spawn(spawnPos, value) : nullptr;
}

HitNumberStatic::FloatingNumber* HitNumberStatic::DecreaseExp(engine::Vector3 spawnPos,
                                                              float value) {
  FloatingNumberPool* pool = Pool(&CoinSpawner::DecreaseExp);
  return pool ? pool->Spawn(spawnPos, value) : nullptr;
}

HitNumberStatic::FloatingNumber* HitNumberStatic::PublishCriticalHit(engine::Vector3 spawnPos) {
  TolvekCore::Audio::PlayFx::Critical();
  const CriticalHitREvent message(spawnPos);
  // Cleared before publishing, so a subscriber that spawns a hit word starts a new count instead
  // of setting off another critical hit.
  CritCounter = 0;
  FloatingNumberPool* pool = Pool(&CoinSpawner::CriticalDamageNumber);
  FloatingNumber* number = pool ? pool->Spawn(spawnPos) : nullptr;
  ReactiveSystem::ReactiveMessageHelper::Publish(message);
  return number;
}

void HitNumberStatic::PublishShake() {
  TolvekCore::Audio::PlayFx::Shake();
  CritCounter = 0;
  ReactiveSystem::ReactiveMessageHelper::Publish(ShakeREvent{});
}

}  // namespace Game::Systems::HitNumberSystem
