/*
 * Loads the platform settings and starts the shared publisher kit with their remote configuration
 * address; when no settings load, the kit is started all the same, with an empty address.
 */
#include "game/analytics/StudioServicesStart.h"

#include "engine/publisher/PublisherKit.h"

namespace TolvekCore::Utility {

void StartPublisherKit(engine::publisher::KitStorage& storage, engine::net::HttpClient* http,
                       const TolvekPlatformSettings::Environment& environment) {
  std::optional<TolvekPlatformSettings> settings =
      TolvekPlatformSettings::Load(storage, environment);
  engine::publisher::PublisherKit::Shared().Start(storage, http,
                                                  settings ? settings->remoteConfigUrl : "");
}

}  // namespace TolvekCore::Utility
