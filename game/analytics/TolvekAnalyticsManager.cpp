/*
 * Runs the sending side as one routine: each pass retries a kept post if it is due, then lets the
 * event manager drain its queues, until a stop is requested. Init sets the poster before it starts
 * the routine, which uses it from the first pass.
 */
#include "game/analytics/TolvekAnalyticsManager.h"

#include "game/analytics/StudioPoster.h"
#include "game/analytics/TolvekInGameEventManager.h"

namespace TolvekCore::Analytics {

void TolvekAnalyticsManager::Init(const std::string& appID, std::shared_ptr<StudioPoster> poster) {
  _poster = poster;
  TolvekInGameEventManager::Configure(appID, std::move(poster));
  StartRoutine(AnalyticsLoop());
}

engine::Routine TolvekAnalyticsManager::AnalyticsLoop() {
  for (;;) {
    if (TolvekInGameEventManager::ShouldStop()) {
      co_await engine::NextFrame{};
      co_return;
    }
    if (_poster) _poster->RetryDue();
    // True means nothing was waiting, so the routine rests a second; after a batch it looks again
    // at the end of the frame.
    if (TolvekInGameEventManager::LoopQueues()) {
      co_await engine::WaitSeconds{1.0f};
    } else {
      co_await engine::EndOfFrame{};
    }
  }
}

void TolvekAnalyticsManager::OnApplicationQuit() {
  TolvekInGameEventManager::ForceAllEventsToFinish("OnApplicationQuit", "From ComManager");
}

// The poster sends through the world's HTTP client, which goes with the world.
void TolvekAnalyticsManager::OnDestroy() {
  TolvekInGameEventManager::Configure({}, nullptr);
}

}  // namespace TolvekCore::Analytics
