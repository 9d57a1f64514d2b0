#pragma once
// Remote values: a JSON object of key to value, fixed for the whole process. A value of the wrong
// type, a non-finite number or an integer with a fraction counts as absent, so the caller's
// default applies; integers beyond the asked type's range saturate.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::publisher {

class RemoteConfig {
 public:
  RemoteConfig() = default;
  // Anything but a JSON object gives an empty configuration; `valid` tells which.
  static RemoteConfig Parse(std::string_view text, bool* valid = nullptr);

  std::string GetString(std::string_view key, std::string defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  int32_t GetInt(std::string_view key, int32_t defaultValue) const;
  int64_t GetLong(std::string_view key, int64_t defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;

  size_t Count() const { return _values.size(); }

 private:
  const nlohmann::json* Find(std::string_view key) const;
  template <typename Int>
  Int GetInteger(std::string_view key, Int defaultValue) const;

  nlohmann::json _values = nlohmann::json::object();
};

}  // namespace engine::publisher
