#pragma once
// The studio service's settings: the file "TolvekPlatformSettings.json" in the data folder
// ({"host", "appId", "authorizationKey", "remoteConfigUrl"}), each overridden by its environment
// variable. The repository ships no key. Values with a line break, and a host that is neither
// https nor a loopback address, are refused (logged without the value) and left empty.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/publisher/KitStorage.h"

namespace TolvekCore::Utility {

struct TolvekPlatformSettings {
  static constexpr std::string_view kFileName = "TolvekPlatformSettings.json";

  std::string host;
  std::string appId;
  std::string authorizationKey;
  std::string remoteConfigUrl;

  const std::string& AppID() const { return appId; }
  const std::string& AuthorizationKey() const { return authorizationKey; }

  using Environment = std::function<const char*(const char* name)>;
  // Empty when there is neither a file nor any of the environment variables.
  static std::optional<TolvekPlatformSettings> Load(const engine::publisher::KitStorage& storage,
                                                    const Environment& environment);
};

}  // namespace TolvekCore::Utility
