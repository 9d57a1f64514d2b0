/*
 * Serves remote configuration from a cached copy and records level events. Start loads the cached
 * file into the kit and may send a request whose answer goes only to storage, not into the running
 * values. Level events pass through Record, which keeps them in order, logs them and tells
 * listeners. Before Start, or after Reset, storage is the kit's own memory store.
 */
#include "engine/publisher/PublisherKit.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

template <>
struct engine::EnumNames<engine::publisher::LevelEventKind> {
  static constexpr EnumName<engine::publisher::LevelEventKind> values[] = {
      {engine::publisher::LevelEventKind::Started, "level started"},
      {engine::publisher::LevelEventKind::Completed, "level completed"},
      {engine::publisher::LevelEventKind::Failed, "level failed"}};
};

namespace engine::publisher {

const char* LevelEventName(LevelEventKind kind) {
  std::string_view name = EnumToName(kind);
  // A kind outside the table above shows as a question mark. Returning data() as a C string works
  // because the table holds string literals, which end in a null.
  return name.empty() ? "?" : name.data();
}

PublisherKit& PublisherKit::Shared() {
  static PublisherKit kit;
  return kit;
}

void PublisherKit::Start(KitStorage& storage, net::HttpClient* http,
                         const std::string& remoteConfigUrl) {
  _storage = &storage;
  if (std::optional<std::string> cached = storage.ReadFile(kRemoteConfigFile)) {
    bool valid = false;
    _remote = RemoteConfig::Parse(*cached, &valid);
    if (!valid) Log::Warning("Publisher", "cached remote configuration is not a JSON object");
  }
  if (!http || remoteConfigUrl.empty()) return;
  net::HttpRequest request;
  request.method = "GET";
  request.url = remoteConfigUrl;
  request.headers = {{"Accept", "application/json"}};
  // The storage outlives the kit's use of it: the host keeps both for the whole process.
  KitStorage* target = &storage;
  http->Send(std::move(request), [target](const net::HttpResponse& response) {
    bool valid = false;
    if (response.outcome == net::HttpOutcome::Answered && response.status == 200) {
      // Parsed only to check it: the result is dropped, and a body that is not a JSON object does
      // not replace the cached copy.
      RemoteConfig::Parse(response.body, &valid);
    }
    if (!valid) {
      Log::Info("Publisher", "remote configuration not refreshed");
      return;
    }
    if (!target->WriteFile(kRemoteConfigFile, response.body)) {
      Log::Warning("Publisher", "cannot cache the remote configuration");
    }
  });
}

void PublisherKit::Reset() {
  _storage = nullptr;
  _memory = std::make_unique<MemoryKitStorage>();
  _remote = {};
  _levelEvents.clear();
  OnLevelEvent.RemoveAll();
}

void PublisherKit::Record(const LevelEvent& event) {
  _levelEvents.push_back(event);
  if (Log::Accepts(LogLevel::Info)) {
    Log::Info("Publisher",
              std::string(LevelEventName(event.kind)) + " " + std::to_string(event.levelIndex));
  }
  // Listeners run after the event is stored, so one that reads LevelEvents() finds it there.
  OnLevelEvent.Invoke(event);
}

}  // namespace engine::publisher
