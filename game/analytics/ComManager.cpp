/*
 * Measures foreground time and posts it with the player's identity. `Init` must come first: it
 * fills the shared record and starts the clock. A focus gain restarts the clock, and a focus loss
 * writes the elapsed milliseconds into the record and sends it. The record is static, so all
 * instances share it, while the poster and the start time belong to each instance.
 */
#include "game/analytics/ComManager.h"

#include <cinttypes>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/publisher/PublisherKit.h"
#include "game/analytics/ApplicationVersion.h"
#include "game/analytics/PublisherExtension.h"
#include "game/analytics/RemoteKeys.h"
#include "game/analytics/StudioPoster.h"
#include "game/analytics/TolvekInGameEventManager.h"

namespace TolvekCore::Utility {

using Analytics::AnalyticsClock;
using Analytics::TolvekInGameEventManager;

std::string ComManager::SendData::ToJson() const {
  nlohmann::ordered_json body;
  body["app_id"] = app_id;
  body["player_id"] = player_id;
  body["milli_seconds"] = milli_seconds;
  body["os_type"] = os_type;
  body["version"] = version;
  // The replace handler turns invalid UTF-8 into U+FFFD, where the default handler would throw.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ComManager::SendData& ComManager::Data() {
  static SendData data;
  return data;
}

std::string NewGuid() {
  std::random_device seed;
  std::mt19937_64 bits((static_cast<uint64_t>(seed()) << 32) ^ seed());
  uint64_t high = bits(), low = bits();
  // Clears bits 12 to 15 and sets them to 4, which makes the third group start with "4".
  high = (high & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
  // Forces the top two bits to 10, so the fourth group starts with 8, 9, a or b.
  low = (low & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;    // RFC 4122 variant
  char text[40];
  std::snprintf(text, sizeof text,
                "%08" PRIx64 "-%04" PRIx64 "-%04" PRIx64 "-%04" PRIx64 "-%012" PRIx64, high >> 32,
                (high >> 16) & 0xffff, high & 0xffff, low >> 48,
                static_cast<uint64_t>(low & 0xffffffffffffULL));
  return text;
}

void ComManager::Init(const std::string& appID, std::shared_ptr<Analytics::StudioPoster> poster) {
  _poster = std::move(poster);
  // The reset has to precede the assignments below, or it would wipe them; it also drops the last
  // reported duration.
  Data() = SendData{};
  _startedDatetime = AnalyticsClock::MonotonicNow();
  Data().app_id = appID;
  SetOsType();
  Data().version = kApplicationVersion;
  engine::publisher::KitStorage& storage = engine::publisher::PublisherKit::Shared().Storage();
  // An empty stored identifier counts as missing. An existing one is kept, so the player stays the
  // same across runs.
  if (storage.GetString(TolvekInGameEventManager::PlayerIdKey).value_or("").empty()) {
    storage.SetString(TolvekInGameEventManager::PlayerIdKey, NewGuid());
  }
  Data().player_id = storage.GetString(TolvekInGameEventManager::PlayerIdKey).value_or("");
}

void ComManager::SetOsType() {
  Data().os_type = OsTypeAndroid;
}

void ComManager::OnApplicationFocus(bool hasFocus) {
  // When switched off remotely, a focus gain does not restart the clock either.
  if (!PublisherExtension::GetRemoteBool(TolvekGame::Keys::RemoteKeys::EnableComManager, true)) {
    return;
  }
  AnalyticsClock::Monotonic::time_point now = AnalyticsClock::MonotonicNow();
  if (hasFocus) {
    _startedDatetime = now;
    return;
  }
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - _startedDatetime);
  Data().milli_seconds = std::to_string(elapsed.count());
  Send();
}

void ComManager::Send() {
  if (!_poster) return;
  // Due posts from earlier are retried before the new one is handed over.
  _poster->RetryDue();
  _poster->Post(Path, Data().ToJson());
}

}  // namespace TolvekCore::Utility
