/*
 * Passes each level event to both the publisher kit and the in-game event manager, and answers a
 * few settings from remote configuration. An event first stores its level number, so whatever
 * reads that key during the report finds the current level. Each setting pairs a remote key with
 * its fixed default. Nothing here checks that a start precedes an end; `PublisherEventManager`
 * does that for the calls it makes.
 */
#include "game/analytics/PublisherEvents.h"

#include "engine/publisher/PublisherKit.h"
#include "game/analytics/DefaultValueKeys.h"
#include "game/analytics/PublisherExtension.h"
#include "game/analytics/RemoteKeys.h"
#include "game/analytics/TolvekInGameEventManager.h"

namespace TolvekCore {

using Analytics::TolvekInGameEventManager;
using TolvekGame::Keys::DefaultValueKeys;
using TolvekGame::Keys::RemoteKeys;

namespace {
engine::publisher::PublisherKit& Kit() {
  return engine::publisher::PublisherKit::Shared();
}

// Overwrites the one stored number on every event, so the key holds the level of the latest start,
// completion or failure.
void StoreCurrentLevel(int32_t levelIndex) {
  Kit().Storage().SetInt(TolvekInGameEventManager::CurrentLevelKey, levelIndex);
}
}  // namespace

void PublisherEvents::LevelStarted(int32_t levelIndex) {
  StoreCurrentLevel(levelIndex);
  Kit().LevelStarted(levelIndex);
  TolvekInGameEventManager::LevelStarted();
}

void PublisherEvents::LevelCompleted(int32_t levelIndex) {
  StoreCurrentLevel(levelIndex);
  Kit().LevelCompleted(levelIndex);
  TolvekInGameEventManager::LevelCompleted();
}

void PublisherEvents::LevelFailed(int32_t levelIndex) {
  StoreCurrentLevel(levelIndex);
  // The in-game manager is told before the kit here, whereas a start or completion reaches the kit
  // first.
  TolvekInGameEventManager::LevelFailed();
  Kit().LevelFailed(levelIndex);
}

int32_t PublisherEvents::ReviewShowLevelNumber() {
  // The lookup runs on every call and nothing is cached here, so callers should not assume that
  // two calls give the same number.
  return PublisherExtension::GetRemoteInt(RemoteKeys::StoreReviewShowLevelNumber,
                                          DefaultValueKeys::StoreReviewShowLevelNumber);
}

bool PublisherEvents::EnableInterAdOnNextButtonClicked() {
  return PublisherExtension::GetRemoteBool(RemoteKeys::EnableInterAdOnNextLevelButtonClicked,
                                           DefaultValueKeys::EnableInterAdOnNextLevelButtonClicked);
}

bool PublisherEvents::EnableInterAdOnLevelCompleted() {
  return PublisherExtension::GetRemoteBool(RemoteKeys::EnableInterAdOnLevelCompleted,
                                           DefaultValueKeys::EnableInterAdOnLevelCompleted);
}

int32_t PublisherEvents::InterAdStartLevelNumber() {
  return PublisherExtension::GetRemoteInt(RemoteKeys::InterAdStartLevelNumber,
                                          DefaultValueKeys::InterAdStartLevelNumber);
}

void PublisherEvents::TolvekEvent(const std::string&, const TolvekParams&, bool) {}

}  // namespace TolvekCore
