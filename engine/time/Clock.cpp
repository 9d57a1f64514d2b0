/*
 * Advances scaled and unscaled time by one sanitised frame length, and fixed time by whole steps.
 */
#include "engine/time/Clock.h"

#include <cmath>

namespace engine {

void Clock::BeginFrame(float unscaledDelta) {
  if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) unscaledDelta = 0.0f;
  // With the default maximum, a 2 s hitch advances unscaled time by only 1/3 s.
  if (unscaledDelta > _maximumDeltaTime) unscaledDelta = _maximumDeltaTime;
  ++_frameCount;
  _unscaledDeltaTime = unscaledDelta;
  _deltaTime = unscaledDelta * _timeScale;
  _unscaledTime += unscaledDelta;
  _time += _deltaTime;
}

void Clock::BeginPhysicsStep() {
  _inPhysicsStep = true;
  _fixedTime += _fixedDeltaTime;
}

void Clock::EndPhysicsStep() {
  _inPhysicsStep = false;
}

}  // namespace engine
