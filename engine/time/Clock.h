#pragma once
// Frame and physics time. The host injects each frame's length; nothing here reads a clock.
#include <cstdint>

namespace engine {

class Clock {
 public:
  // Starts the next frame, `unscaledDelta` seconds after the previous one.
  void BeginFrame(float unscaledDelta);
  // Physics steps run inside a frame; while one runs DeltaTime() is the step length.
  void BeginPhysicsStep();
  void EndPhysicsStep();

  float DeltaTime() const { return _inPhysicsStep ? _fixedDeltaTime : _deltaTime; }
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  float FixedDeltaTime() const { return _fixedDeltaTime; }
  float TimeScale() const { return _timeScale; }
  float MaximumDeltaTime() const { return _maximumDeltaTime; }
  // Scaled seconds since start; inside a physics step, the time of that step.
  double Time() const { return _inPhysicsStep ? _fixedTime : _time; }
  double UnscaledTime() const { return _unscaledTime; }
  double FixedTime() const { return _fixedTime; }
  // Index of the current frame; the first frame is 0.
  int64_t FrameCount() const { return _frameCount; }
  bool InPhysicsStep() const { return _inPhysicsStep; }

  void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
  void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }
  void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }

 private:
  float _deltaTime = 0.0f;
  float _unscaledDeltaTime = 0.0f;
  float _fixedDeltaTime = 0.02f;
  float _timeScale = 1.0f;
  float _maximumDeltaTime = 1.0f / 3.0f;
  double _time = 0.0;
  double _unscaledTime = 0.0;
  double _fixedTime = 0.0;
  int64_t _frameCount = -1;
  bool _inPhysicsStep = false;
};

}  // namespace engine
