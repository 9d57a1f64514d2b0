/*
 * Loads the platform settings when the component awakes, builds one shared poster from them, and
 * hands that poster and the app id to the components it adds to its own object. Missing or blank
 * settings are logged but do not stop the setup. Two authored switches choose which components are
 * added, and the analytics one also depends on a remote flag.
 */
#include "game/analytics/TolvekPlatformManager.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/net/HttpSystem.h"
#include "engine/publisher/PublisherKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/analytics/ComManager.h"
#include "game/analytics/PublisherExtension.h"
#include "game/analytics/RemoteKeys.h"
#include "game/analytics/StudioPoster.h"
#include "game/analytics/TolvekAnalyticsManager.h"
#include "game/analytics/TolvekPlatformSettings.h"

namespace TolvekCore::Utility {

namespace {

// True for an empty text too, since the loop then finds no character to reject.
bool IsNullOrWhiteSpace(const std::string& text) {
  for (char c : text) {
    // The cast is needed because isspace is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    if (std::isspace(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

}  // namespace

void TolvekPlatformManager::Awake() {
  engine::publisher::KitStorage& storage = engine::publisher::PublisherKit::Shared().Storage();
  std::optional<TolvekPlatformSettings> settings =
      TolvekPlatformSettings::Load(storage, [](const char* name) { return std::getenv(name); });
  if (!settings) {
    engine::Log::Error("TolvekPlatformManager", "Platform settings is null");
    // Default settings stand in, so the dereferences below stay valid; their empty fields then
    // raise both warnings too.
    settings.emplace();
  }
  if (IsNullOrWhiteSpace(settings->AppID())) {
    engine::Log::Warning("TolvekPlatformManager", "Platform settings AppID is null or whitespace");
  }
  if (IsNullOrWhiteSpace(settings->AuthorizationKey())) {
    engine::Log::Warning("TolvekPlatformManager",
                         "Platform settings AuthorizationKey is null or whitespace");
  }
  _appId = settings->AppID();
  _poster =
      std::make_shared<Analytics::StudioPoster>(engine::net::HttpSystem::Find(GetWorld()), storage,
                                                settings->host, settings->AuthorizationKey());
  if (canAddComManager) {
    GetGameObject().AddComponent<ComManager>()->Init(_appId, _poster);
  }
  // The authored switch is tested first, so the remote flag is not read when it is off.
  if (canAddAnalytics && PublisherExtension::GetRemoteBool(
                             TolvekGame::Keys::RemoteKeys::EnableTolvekPlatformEvents, true)) {
    GetGameObject().AddComponent<Analytics::TolvekAnalyticsManager>()->Init(_appId, _poster);
  }
}

}  // namespace TolvekCore::Utility
