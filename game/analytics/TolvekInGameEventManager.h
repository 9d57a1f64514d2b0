#pragma once
// The studio analytics client's producer side. Every operation may be called from any thread:
// one-time events and finished spanning events are queued; TolvekAnalyticsManager drains the
// queues on the main thread and posts them in batches.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/TolvekInGameEventDtos.h"

namespace TolvekCore::Analytics {

class StudioPoster;

class TolvekInGameEventManager {
 public:
  static constexpr std::string_view LEVEL_STARTED = "level_started";
  static constexpr std::string_view LEVEL_FAILED = "level_failed";
  static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
  // The endpoint's path on the studio's service host.
  static constexpr std::string_view URL = "/api/installations/level_event_occured";
  // Preference-store keys shared with the level reports and the play-time reporter.
  static constexpr std::string_view CurrentLevelKey = "CURRENT_LEVEL";
  static constexpr std::string_view PlayerIdKey = "ID";

  static void LevelStarted();
  static void LevelCompleted();
  static void LevelFailed();
  static void LevelStarted(std::string_view eventValue);
  static void LevelCompleted(std::string_view eventValue);
  static void LevelFailed(std::string_view eventValue);

  static void EventHappened(std::string_view eventKey);
  static void EventHappened(std::string_view eventKey, std::string_view eventValue,
                            std::string_view eventDescription);

  static void EventStarted(std::string_view eventKey);
  static void EventStarted(std::string_view eventKey, std::string_view eventStartValue);
  static void EventStarted(std::string_view eventKey, std::string_view eventStartValue,
                           std::string_view eventStartDescription, double expiresAfterXSeconds);

  static void EventFinished(std::string_view eventKey);
  static void EventFinished(std::string_view eventKey, std::string_view eventEndValue,
                            std::string_view eventEndDescription);

  // Closes every open spanning event with the given end and posts everything queued at once.
  static void ForceAllEventsToFinish(std::string_view endValue, std::string_view endDescription);

  static void StopImmediately();
  static bool ShouldStop();
  static bool IsInitialized();
  static void InitializeIfNeeded();

  // The sending steps, run by the analytics component's routine.
  static bool LoopQueues();
  static void ConsumeQueues();
  static void Send(std::vector<TolvekInGameOneTimeEventDto> oneTimeEventDtos,
                   std::vector<TolvekInGameSpanningEventDto> spanningEventDtos);
  static void CheckExpirations();

  // Set by the analytics component's Init (the poster carries the authorization key); a null poster
  // (before Init, after the component is gone) drops batches.
  static void Configure(std::string appId, std::shared_ptr<StudioPoster> poster);
  // Back to the state of a fresh process.
  static void ResetForNewSession();
};

}  // namespace TolvekCore::Analytics
