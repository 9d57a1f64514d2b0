/*
 * Guards the level reports with an open flag. A start counts only while the flag is clear, and a
 * win or fail only while it is set, so repeated calls are ignored.
 */
#include "game/analytics/PublisherEventManager.h"

#include <limits>

#include "game/analytics/PublisherEvents.h"

namespace TolvekCore::Managers {

void PublisherEventManager::Construct() {
  MakeSingleton<PublisherEventManager>();
}

std::optional<int32_t> PublisherEventManager::ShownLevel() const {
  std::optional<int32_t> saved = _savedLevelNumber ? _savedLevelNumber() : std::nullopt;
  if (!saved) return std::nullopt;
  // Saved numbers start at 0 and reported ones at 1, so 0 becomes 1; the largest value stays as it
  // is because adding one would overflow.
  return *saved == std::numeric_limits<int32_t>::max() ? *saved : *saved + 1;
}

void PublisherEventManager::LevelStarted() {
  if (_isLevelStarted) return;
  // The flag changes even when no level number is available and nothing is reported.
  _isLevelStarted = true;
  if (std::optional<int32_t> level = ShownLevel()) PublisherEvents::LevelStarted(*level);
}

void PublisherEventManager::LevelWinCase() {
  if (!_isLevelStarted) return;
  _isLevelStarted = false;
  if (std::optional<int32_t> level = ShownLevel()) PublisherEvents::LevelCompleted(*level);
}

void PublisherEventManager::LevelFailCase() {
  if (!_isLevelStarted) return;
  _isLevelStarted = false;
  if (std::optional<int32_t> level = ShownLevel()) PublisherEvents::LevelFailed(*level);
}

}  // namespace TolvekCore::Managers
