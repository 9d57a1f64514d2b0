/*
 * Answers remote configuration reads from one table per value type, filled on demand from the
 * publisher kit. Each typed getter passes its table, the key and a small asking function to one
 * shared lookup, which calls the kit only when the key is not yet in that table. Because the
 * tables are separate, a key read both as int and as float is asked once for each type.
 */
#include "game/analytics/PublisherExtension.h"

#include <map>

#include "engine/publisher/PublisherKit.h"

namespace TolvekCore {

namespace {

// std::less<> lets find take the string_view directly, without building a string for each lookup.
template <typename T>
using Cache = std::map<std::string, T, std::less<>>;

struct Caches {
  Cache<std::string> strings;
  Cache<float> floats;
  Cache<int32_t> ints;
  Cache<bool> bools;
  Cache<int64_t> longs;
};

Caches& TheCaches() {
  static Caches caches;
  return caches;
}

template <typename T, typename Ask>
T Remembered(Cache<T>& cache, std::string_view key, T defaultValue, Ask ask) {
  // An empty key is neither asked nor stored.
  if (key.empty()) return defaultValue;
  auto it = cache.find(key);
  if (it == cache.end()) {
    const engine::publisher::RemoteConfig& remote =
        engine::publisher::PublisherKit::Shared().Remote();
    // Whatever the kit answers is kept: if a first call passing 5 gets 5 back, a later call
    // passing 9 also gets 5.
    it = cache.emplace(std::string(key), ask(remote, defaultValue)).first;
  }
  return it->second;
}

}  // namespace

std::string PublisherExtension::GetRemoteString(std::string_view key,
                                                const std::string& defaultValue) {
  return Remembered(TheCaches().strings, key, defaultValue, [key](const auto& remote, auto d) {
    return remote.GetString(key, std::move(d));
  });
}

float PublisherExtension::GetRemoteFloat(std::string_view key, float defaultValue) {
  return Remembered(TheCaches().floats, key, defaultValue,
                    [key](const auto& remote, float d) { return remote.GetFloat(key, d); });
}

int32_t PublisherExtension::GetRemoteInt(std::string_view key, int32_t defaultValue) {
  return Remembered(TheCaches().ints, key, defaultValue,
                    [key](const auto& remote, int32_t d) { return remote.GetInt(key, d); });
}

int64_t PublisherExtension::GetRemoteLong(std::string_view key, int64_t defaultValue) {
  return Remembered(TheCaches().longs, key, defaultValue,
                    [key](const auto& remote, int64_t d) { return remote.GetLong(key, d); });
}

bool PublisherExtension::GetRemoteBool(std::string_view key, bool defaultValue) {
  return Remembered(TheCaches().bools, key, defaultValue,
                    [key](const auto& remote, bool d) { return remote.GetBool(key, d); });
}

void PublisherExtension::ClearForNewSession() {
  TheCaches() = Caches{};
}

}  // namespace TolvekCore
