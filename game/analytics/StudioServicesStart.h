#pragma once
// Host start-up of the publisher kit: the data-folder storage, the world's HTTP client and the
// remote-configuration address of the platform settings.
#include "engine/publisher/KitStorage.h"
#include "game/analytics/TolvekPlatformSettings.h"

namespace engine::net {
class HttpClient;
}

namespace TolvekCore::Utility {

void StartPublisherKit(engine::publisher::KitStorage& storage, engine::net::HttpClient* http,
                       const TolvekPlatformSettings::Environment& environment);

}  // namespace TolvekCore::Utility
