#include "game/analytics/RemoteKeys.h"

#include <limits>

#include "game/analytics/PublisherExtension.h"

namespace TolvekGame::Keys {

namespace {

// Remote values can be anything, so the arithmetic runs in 64 bits and saturates back.
int32_t Saturated(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int64_t ShownLevel(int32_t levelNumber) {
  return static_cast<int64_t>(levelNumber) + 1;
}

}  // namespace

int32_t RemoteKeys::GetRandomStartLevel() {
  return TolvekCore::PublisherExtension::GetRemoteInt(RandomStartLevel, 21);
}

int32_t RemoteKeys::GetRandomLoopLevel() {
  return TolvekCore::PublisherExtension::GetRemoteInt(RandomLoopLevel, 5);
}

bool RemoteKeys::IsRandomLevel(int32_t levelNumber) {
  return ShownLevel(levelNumber) >= GetRandomStartLevel();
}

int32_t RemoteKeys::GetRandomLevelDiff(int32_t levelNumber) {
  int64_t shown = ShownLevel(levelNumber);
  int64_t start = GetRandomStartLevel();
  return start < shown ? Saturated(shown - start) : 0;
}

int32_t RemoteKeys::GetCurrentRandomLoopLevel(int32_t levelNumber) {
  if (!IsRandomLevel(levelNumber)) return 0;
  int32_t loop = GetRandomLoopLevel();
  // A loop length below 1 cannot divide the levels into loops: every random level is the first.
  if (loop <= 0) return 1;
  return Saturated(static_cast<int64_t>(GetRandomLevelDiff(levelNumber)) / loop + 1);
}

}  // namespace TolvekGame::Keys
