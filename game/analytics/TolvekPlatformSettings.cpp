/*
 * Builds the platform settings from a stored JSON file and then from environment variables, which
 * win field by field. One table ties each JSON name and variable name to its member and drives the
 * reading, the overriding and the line break check. The checks run last, on the merged values, so
 * both sources meet the same rules. A refused value is cleared and the other settings are still
 * returned.
 */
#include "game/analytics/TolvekPlatformSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/net/RequestCheck.h"

namespace TolvekCore::Utility {

namespace {

// One row per setting: a new member needs a row to be read, overridden and checked.
struct Field {
  const char* jsonName;
  const char* environmentName;
  std::string TolvekPlatformSettings::*member;
};

const Field kFields[] = {
    {"host", "SWERVESHOT_ANALYTICS_HOST", &TolvekPlatformSettings::host},
    {"appId", "SWERVESHOT_ANALYTICS_APP_ID", &TolvekPlatformSettings::appId},
    {"authorizationKey", "SWERVESHOT_ANALYTICS_KEY", &TolvekPlatformSettings::authorizationKey},
    {"remoteConfigUrl", "SWERVESHOT_REMOTE_CONFIG_URL", &TolvekPlatformSettings::remoteConfigUrl},
};

// Any path beyond a single slash is refused, and plain http passes only for a loopback host.
bool IsServiceHost(const std::string& host) {
  engine::net::UrlParts url;
  if (!engine::net::ParseUrl(host, url) || (!url.path.empty() && url.path != "/")) return false;
  return url.scheme == "https" || (url.scheme == "http" && engine::net::IsLoopbackHost(url.host));
}

}  // namespace

std::optional<TolvekPlatformSettings> TolvekPlatformSettings::Load(
    const engine::publisher::KitStorage& storage, const Environment& environment) {
  TolvekPlatformSettings settings;
  bool found = false;
  if (std::optional<std::string> text = storage.ReadFile(kFileName)) {
    // Text that fails the limits is not parsed and becomes null; bad syntax gives a discarded
    // value instead of an exception. Neither is an object, so both reach the error branch below.
    nlohmann::json file = engine::CheckJsonLimits(*text, engine::kStoredFileLimits).empty()
                              ? nlohmann::json::parse(*text, nullptr, false)
                              : nlohmann::json();
    if (file.is_object()) {
      for (const Field& field : kFields) {
        auto value = file.find(field.jsonName);
        // A field that is absent or not a string is skipped and stays empty unless the environment
        // fills it.
        if (value != file.end() && value->is_string()) {
          settings.*field.member = value->get<std::string>();
        }
      }
    } else {
      engine::Log::Error("TolvekPlatformSettings", "settings file is not a JSON object");
    }
    found = true;  // its one error, if any, has been said
  } else if (storage.HasFile(kFileName)) {
    engine::Log::Error("TolvekPlatformSettings", "settings file cannot be read");
    // A file that exists but cannot be read still counts as found, so the caller gets settings,
    // not nullopt.
    found = true;
  }
  for (const Field& field : kFields) {
    // A variable set to an empty text still counts and replaces the file's value with an empty
    // one.
    if (const char* value = environment ? environment(field.environmentName) : nullptr) {
      found = true;
      settings.*field.member = value;
    }
  }
  if (!found) return std::nullopt;
  for (const Field& field : kFields) {
    std::string& value = settings.*field.member;
    if (engine::net::HasLineBreak(value)) {
      engine::Log::Error("TolvekPlatformSettings",
                         std::string(field.jsonName) + " holds a line break; ignored");
      value.clear();
    }
  }
  // An empty host skips the check, so one cleared by the loop above is not reported twice.
  if (!settings.host.empty() && !IsServiceHost(settings.host)) {
    engine::Log::Error("TolvekPlatformSettings",
                       "host must be an https address (or http to a loopback address); ignored");
    settings.host.clear();
  }
  return settings;
}

}  // namespace TolvekCore::Utility
