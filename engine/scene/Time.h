/*
 * Forwards each call to the clock of whichever world is current at that moment, keeping no state
 * of its own. A world must exist, since World::Current asserts it. Setting the time scale affects
 * that world's clock alone.
 */
#pragma once
// The current world's clock, for game code.
#include "engine/scene/World.h"

namespace engine::Time {

inline float DeltaTime() {
  return World::Current().GetClock().DeltaTime();
}
inline float UnscaledDeltaTime() {
  return World::Current().GetClock().UnscaledDeltaTime();
}
inline float FixedDeltaTime() {
  return World::Current().GetClock().FixedDeltaTime();
}
inline float TimeScale() {
  return World::Current().GetClock().TimeScale();
}
inline void SetTimeScale(float scale) {
  World::Current().GetClock().SetTimeScale(scale);
}
inline double TimeSinceStart() {
  return World::Current().GetClock().Time();
}
inline double UnscaledTimeSinceStart() {
  return World::Current().GetClock().UnscaledTime();
}
inline int64_t FrameCount() {
  return World::Current().GetClock().FrameCount();
}

}  // namespace engine::Time
