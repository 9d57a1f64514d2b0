#pragma once
// Our stand-in for the publisher's kit: remote configuration and level events.
//
// Remote values of a process come from the copy cached in the data folder at start; when a
// remote-configuration address is set, a fresh copy is fetched in the background and cached for
// the next launch, so values never change while a process runs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/publisher/KitStorage.h"
#include "engine/publisher/RemoteConfig.h"

namespace engine::net {
class HttpClient;
}

namespace engine::publisher {

enum class LevelEventKind { Started, Completed, Failed };

struct LevelEvent {
  LevelEventKind kind;
  int levelIndex;
};

const char* LevelEventName(LevelEventKind kind);

class PublisherKit {
 public:
  static constexpr std::string_view kRemoteConfigFile = "RemoteConfig.json";

  static PublisherKit& Shared();

  // Reads the cached remote configuration from `storage`, which the kit keeps using; `http` and
  // `remoteConfigUrl` (either may be empty) fetch the next launch's copy.
  void Start(KitStorage& storage, net::HttpClient* http = nullptr,
             const std::string& remoteConfigUrl = {});
  // Back to a kit that was never started (a fresh process, for tests).
  void Reset();

  const RemoteConfig& Remote() const { return _remote; }
  // The storage given to Start, or a memory store before it.
  KitStorage& Storage() { return _storage ? *_storage : *_memory; }

  void LevelStarted(int levelIndex) { Record({LevelEventKind::Started, levelIndex}); }
  void LevelCompleted(int levelIndex) { Record({LevelEventKind::Completed, levelIndex}); }
  void LevelFailed(int levelIndex) { Record({LevelEventKind::Failed, levelIndex}); }

  const std::vector<LevelEvent>& LevelEvents() const { return _levelEvents; }
  // Heard by the simulator's trace.
  Event<const LevelEvent&> OnLevelEvent;

 private:
  void Record(const LevelEvent& event);

  std::unique_ptr<MemoryKitStorage> _memory = std::make_unique<MemoryKitStorage>();
  KitStorage* _storage = nullptr;
  RemoteConfig _remote;
  std::vector<LevelEvent> _levelEvents;
};

}  // namespace engine::publisher
