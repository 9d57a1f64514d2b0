/*
 * Collects one-time and spanning events and turns them into batches for the poster. A one-time
 * event goes straight to its queue; a spanning event is held as open from its start until it is
 * finished, expires or is forced to close, and only then is its record queued. Draining takes both
 * queues, builds one body with the application id, player id and level, and posts it. The steps
 * share one process-wide state, whose stored values are read when the first event is recorded.
 */
#include "game/analytics/TolvekInGameEventManager.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/core/ShortestDecimal.h"
#include "engine/publisher/PublisherKit.h"
#include "game/analytics/ConcurrentQueue.h"
#include "game/analytics/StudioPoster.h"

namespace TolvekCore::Analytics {

namespace {

struct SpanningStart {
  std::string value;
  std::string description;
  EventTime time;
};

// Lock order: SpanningEventsLock may be held while a queue's own lock is taken, never the
// reverse; the configuration and initialisation locks are never held with another.
struct State {
  std::atomic<bool> initialized{false};
  std::atomic<bool> shouldStop{false};
  // The level last read from storage; a batch carries the value at sending time, not one per
  // event.
  std::atomic<int32_t> level{0};
  std::mutex initializeLock;
  std::string playerId;  // written once, before `initialized` is set

  ConcurrentQueue<TolvekInGameOneTimeEventDto> queueOneTimeEvents;
  ConcurrentQueue<TolvekInGameSpanningEventDto> queueSpanningEvents;

  // Guards both maps, which change together: a key has a deadline only while its event is open.
  std::mutex spanningEventsLock;
  std::map<std::string, SpanningStart, std::less<>> dictSpanningEventStartParameters;
  std::map<std::string, EventTime, std::less<>> dictSpanningEventExpirations;

  std::mutex configurationLock;
  std::string appId;
  std::shared_ptr<StudioPoster> poster;
};

State& TheState() {
  static State state;
  return state;
}

engine::publisher::KitStorage& Storage() {
  return engine::publisher::PublisherKit::Shared().Storage();
}

int32_t StoredLevel() {
  return Storage().GetInt(TolvekInGameEventManager::CurrentLevelKey).value_or(0);
}

void RecordLevelEvent(std::string_view key, std::string_view value) {
  // Read afresh, because the level may have been stored anew since initialisation, which reads it
  // just once.
  TheState().level = StoredLevel();
  TolvekInGameEventManager::EventHappened(key, value, "");
}

// Under spanningEventsLock: queue the record of an open event closed without a proper end, and
// forget it.
void CloseWithoutEnd(State& s, const std::string& key, const SpanningStart& start,
                     std::string endValue, std::string endDescription) {
  // The end time is set a day before the start: an event started on Tuesday at 10:00 is sent as
  // ended on Monday at 10:00. Do not take it for the time of closing.
  s.queueSpanningEvents.Enqueue(TolvekInGameSpanningEventDto{
      key, start.value, std::move(endValue), start.time, start.time - std::chrono::hours(24),
      start.description, std::move(endDescription)});
}

}  // namespace

void TolvekInGameEventManager::LevelStarted() {
  RecordLevelEvent(LEVEL_STARTED, "");
}
void TolvekInGameEventManager::LevelCompleted() {
  RecordLevelEvent(LEVEL_COMPLETED, "");
}
void TolvekInGameEventManager::LevelFailed() {
  RecordLevelEvent(LEVEL_FAILED, "");
}
void TolvekInGameEventManager::LevelStarted(std::string_view eventValue) {
  RecordLevelEvent(LEVEL_STARTED, eventValue);
}
void TolvekInGameEventManager::LevelCompleted(std::string_view eventValue) {
  RecordLevelEvent(LEVEL_COMPLETED, eventValue);
}
void TolvekInGameEventManager::LevelFailed(std::string_view eventValue) {
  RecordLevelEvent(LEVEL_FAILED, eventValue);
}

void TolvekInGameEventManager::EventHappened(std::string_view eventKey) {
  EventHappened(eventKey, "", "");
}

void TolvekInGameEventManager::EventHappened(std::string_view eventKey, std::string_view eventValue,
                                             std::string_view eventDescription) {
  InitializeIfNeeded();
  TheState().queueOneTimeEvents.Enqueue(
      TolvekInGameOneTimeEventDto{std::string(eventKey), std::string(eventValue),
                                  AnalyticsClock::UtcNow(), std::string(eventDescription)});
}

void TolvekInGameEventManager::EventStarted(std::string_view eventKey) {
  EventStarted(eventKey, "", "", 0);
}

void TolvekInGameEventManager::EventStarted(std::string_view eventKey,
                                            std::string_view eventStartValue) {
  EventStarted(eventKey, eventStartValue, "", 0);
}

void TolvekInGameEventManager::EventStarted(std::string_view eventKey,
                                            std::string_view eventStartValue,
                                            std::string_view eventStartDescription,
                                            double expiresAfterXSeconds) {
  InitializeIfNeeded();
  State& s = TheState();
  EventTime now = AnalyticsClock::UtcNow();
  std::lock_guard lock(s.spanningEventsLock);
  auto open = s.dictSpanningEventStartParameters.find(eventKey);
  // The first start wins: starting a key that is already open keeps its old value, description and
  // time.
  if (open == s.dictSpanningEventStartParameters.end()) {
    s.dictSpanningEventStartParameters.emplace(
        std::string(eventKey),
        SpanningStart{std::string(eventStartValue), std::string(eventStartDescription), now});
  }
  // A deadline beyond what a time point can hold is no deadline at all.
  if (expiresAfterXSeconds > 0 && expiresAfterXSeconds < 1e9 &&
      s.dictSpanningEventExpirations.find(eventKey) == s.dictSpanningEventExpirations.end()) {
    // Counted from this call, even when an earlier one opened the event. A NaN does not get here,
    // since it fails the comparisons above.
    auto after = std::chrono::duration_cast<EventTime::duration>(
        std::chrono::duration<double>(expiresAfterXSeconds));
    s.dictSpanningEventExpirations.emplace(std::string(eventKey), now + after);
  }
}

void TolvekInGameEventManager::EventFinished(std::string_view eventKey) {
  EventFinished(eventKey, "", "");
}

void TolvekInGameEventManager::EventFinished(std::string_view eventKey,
                                             std::string_view eventEndValue,
                                             std::string_view eventEndDescription) {
  State& s = TheState();
  // Taken before the lock, so that waiting for it does not lengthen the event.
  EventTime now = AnalyticsClock::UtcNow();
  std::lock_guard lock(s.spanningEventsLock);
  auto open = s.dictSpanningEventStartParameters.find(eventKey);
  // Unknown or already closed keys are ignored, so finishing twice queues one record.
  // Initialisation is not needed here, because an open event has been through EventStarted, which
  // did it.
  if (open == s.dictSpanningEventStartParameters.end()) return;
  s.queueSpanningEvents.Enqueue(TolvekInGameSpanningEventDto{
      open->first, open->second.value, std::string(eventEndValue), open->second.time, now,
      open->second.description, std::string(eventEndDescription)});
  // Erased only after the record has copied what it needs from the entry. The deadline below goes
  // too, or a later start of the same key would inherit it.
  s.dictSpanningEventStartParameters.erase(open);
  auto deadline = s.dictSpanningEventExpirations.find(eventKey);
  if (deadline != s.dictSpanningEventExpirations.end()) {
    s.dictSpanningEventExpirations.erase(deadline);
  }
}

void TolvekInGameEventManager::ForceAllEventsToFinish(std::string_view endValue,
                                                      std::string_view endDescription) {
  State& s = TheState();
  {
    std::lock_guard lock(s.spanningEventsLock);
    for (const auto& [key, start] : s.dictSpanningEventStartParameters) {
      CloseWithoutEnd(s, key, start, std::string(endValue), std::string(endDescription));
    }
    s.dictSpanningEventStartParameters.clear();
    s.dictSpanningEventExpirations.clear();
  }
  // Called outside the block, because Send takes the configuration lock, which must not be held
  // together with the spanning one.
  ConsumeQueues();
}

void TolvekInGameEventManager::CheckExpirations() {
  State& s = TheState();
  EventTime now = AnalyticsClock::UtcNow();
  std::lock_guard lock(s.spanningEventsLock);
  for (auto it = s.dictSpanningEventExpirations.begin();
       it != s.dictSpanningEventExpirations.end();) {
    auto open = s.dictSpanningEventStartParameters.find(it->first);
    // A deadline equal to now has not passed yet; only a strictly earlier one closes the event.
    if (it->second >= now || open == s.dictSpanningEventStartParameters.end()) {
      ++it;
      continue;
    }
    // Measured from the event's start to its deadline, which can exceed the limit passed in: an
    // event opened without a limit at 0 s and started again at 40 s with a limit of 30 gives 70.
    double seconds = std::chrono::duration<double>(it->second - open->second.time).count();
    CloseWithoutEnd(s, open->first, open->second, "",
                    "Timeout after " + engine::ShortestDecimal(seconds, true));
    // The call above reads the key and start through references into this entry, so it may go only
    // afterwards.
    s.dictSpanningEventStartParameters.erase(open);
    it = s.dictSpanningEventExpirations.erase(it);
  }
}

void TolvekInGameEventManager::StopImmediately() {
  // Only raises a flag that the sending routine reads on its next pass; events can still be
  // recorded, and ForceAllEventsToFinish still drains the queues.
  TheState().shouldStop = true;
}
bool TolvekInGameEventManager::ShouldStop() {
  return TheState().shouldStop;
}
bool TolvekInGameEventManager::IsInitialized() {
  return TheState().initialized;
}

void TolvekInGameEventManager::InitializeIfNeeded() {
  State& s = TheState();
  // Fast path without the lock: this acquire pairs with the release below, so a thread that sees
  // true also sees the player id.
  if (s.initialized.load(std::memory_order_acquire)) return;
  std::lock_guard lock(s.initializeLock);
  // Another thread may have done the work while this one waited for the lock.
  if (s.initialized.load(std::memory_order_relaxed)) return;
  // Read just once: an id stored later is not picked up until after ResetForNewSession.
  s.playerId = Storage().GetString(PlayerIdKey).value_or("");
  s.level = StoredLevel();
  s.initialized.store(true, std::memory_order_release);
}

bool TolvekInGameEventManager::LoopQueues() {
  // Runs first, so that the records of expired events leave in this same pass.
  CheckExpirations();
  State& s = TheState();
  if (!s.initialized || (s.queueOneTimeEvents.Empty() && s.queueSpanningEvents.Empty())) {
    return true;
  }
  ConsumeQueues();
  return false;
}

void TolvekInGameEventManager::ConsumeQueues() {
  State& s = TheState();
  std::vector<TolvekInGameOneTimeEventDto> oneTime;
  std::vector<TolvekInGameSpanningEventDto> spanning;
  s.queueOneTimeEvents.TakeAll(oneTime);
  s.queueSpanningEvents.TakeAll(spanning);
  // An event recorded after its queue was taken waits for the next drain; with nothing taken, no
  // empty batch is posted.
  if (!oneTime.empty() || !spanning.empty()) Send(std::move(oneTime), std::move(spanning));
}

void TolvekInGameEventManager::Send(std::vector<TolvekInGameOneTimeEventDto> oneTimeEventDtos,
                                    std::vector<TolvekInGameSpanningEventDto> spanningEventDtos) {
  State& s = TheState();
  TolvekInGameEventDto body;
  std::shared_ptr<StudioPoster> poster;
  {
    // Only copies are made under the lock: the local shared_ptr keeps the poster alive if
    // Configure replaces it meanwhile, and the body is built and posted with the lock released.
    std::lock_guard lock(s.configurationLock);
    body.AppId = s.appId;
    poster = s.poster;
  }
  if (!poster) return;
  // Sending happens only once an event was recorded, and so after the player id was set.
  if (s.initialized.load(std::memory_order_acquire)) body.UserId = s.playerId;
  body.Level = s.level;
  body.OsType = TolvekInGameEventDto::OsTypeAndroid;
  for (const auto& e : oneTimeEventDtos) body.OneTimeEvents.push_back(e.ToText());
  for (const auto& e : spanningEventDtos) body.SpanningEvents.push_back(e.ToText());
  poster->Post(URL, body.ToJson());
}

void TolvekInGameEventManager::Configure(std::string appId, std::shared_ptr<StudioPoster> poster) {
  State& s = TheState();
  std::lock_guard lock(s.configurationLock);
  s.appId = std::move(appId);
  s.poster = std::move(poster);
}

void TolvekInGameEventManager::ResetForNewSession() {
  State& s = TheState();
  Configure({}, nullptr);
  {
    std::lock_guard lock(s.spanningEventsLock);
    s.dictSpanningEventStartParameters.clear();
    s.dictSpanningEventExpirations.clear();
  }
  s.queueOneTimeEvents.Clear();
  s.queueSpanningEvents.Clear();
  // Held to the end, so that no thread can initialise while these fields are being put back.
  std::lock_guard lock(s.initializeLock);
  s.initialized = false;
  s.shouldStop = false;
  s.level = 0;
  s.playerId.clear();
}

}  // namespace TolvekCore::Analytics
