/*
 * Parses a JSON object once and answers typed lookups from it. Each getter goes through Find,
 * checks the stored JSON type before converting and otherwise returns the caller's default, so a
 * wrongly typed value does not throw. GetInt and GetLong share GetInteger, which narrows to the
 * asked width.
 */
#include "engine/publisher/RemoteConfig.h"

#include <cmath>
#include <limits>

#include "engine/core/JsonLimits.h"

namespace engine::publisher {

RemoteConfig RemoteConfig::Parse(std::string_view text, bool* valid) {
  RemoteConfig config;
  // Limits are checked on the raw text, before the parser builds anything from it.
  if (!CheckJsonLimits(text, kStoredFileLimits).empty()) {
    if (valid) *valid = false;
    return config;
  }
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends like an array or a bare number.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  bool isObject = parsed.is_object();
  if (isObject) config._values = std::move(parsed);
  if (valid) *valid = isObject;
  return config;
}

const nlohmann::json* RemoteConfig::Find(std::string_view key) const {
  auto it = _values.find(key);
  return it == _values.end() ? nullptr : &*it;
}

std::string RemoteConfig::GetString(std::string_view key, std::string defaultValue) const {
  const nlohmann::json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::move(defaultValue);
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value || !value->is_number()) return defaultValue;
  // 1e300 is finite as a double but infinite as a float, so the check comes after the cast.
  float result = static_cast<float>(value->get<double>());
  return std::isfinite(result) ? result : defaultValue;
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
  const nlohmann::json* value = Find(key);
  return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

template <typename Int>
Int RemoteConfig::GetInteger(std::string_view key, Int defaultValue) const {
  using Limits = std::numeric_limits<Int>;
  const nlohmann::json* value = Find(key);
  if (!value) return defaultValue;
  // Unsigned is tested first because is_number_integer is also true for unsigned values, and
  // reading one above the int64_t range as signed would wrap. Asked for as int32_t, 3000000000
  // gives 2147483647.
  if (value->is_number_unsigned()) {
    uint64_t v = value->get<uint64_t>();
    return v > static_cast<uint64_t>(Limits::max()) ? Limits::max() : static_cast<Int>(v);
  }
  if (value->is_number_integer()) {
    int64_t v = value->get<int64_t>();
    if (v > static_cast<int64_t>(Limits::max())) return Limits::max();
    if (v < static_cast<int64_t>(Limits::min())) return Limits::min();
    return static_cast<Int>(v);
  }
  if (value->is_number_float()) {
    double v = value->get<double>();
    // 3.0 is accepted as 3, while 3.5 gives the default.
    if (!std::isfinite(v) || std::trunc(v) != v) return defaultValue;
    // Both bounds are powers of two, so they are exact as doubles.
    if (v >= -static_cast<double>(Limits::min())) return Limits::max();
    if (v <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(v);
  }
  return defaultValue;
}

int32_t RemoteConfig::GetInt(std::string_view key, int32_t defaultValue) const {
  return GetInteger<int32_t>(key, defaultValue);
}

int64_t RemoteConfig::GetLong(std::string_view key, int64_t defaultValue) const {
  return GetInteger<int64_t>(key, defaultValue);
}

}  // namespace engine::publisher
