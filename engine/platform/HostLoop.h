#pragma once
// Runs frames: collect the platform's input for the frame (and a script's, when given), optionally
// record it with the frame's time step and screen, hand it to the world, run the frame, present it.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace engine {

// One frame as it ran: its time step and the logical screen.
struct FrameStep {
  float seconds = 0.0f;
  Vector2Int screen;
  bool operator==(const FrameStep&) const = default;
};

class HostLoop {
 public:
  HostLoop(World& world, Platform& platform) : _world(world), _platform(platform) {}

  // Every frame's input is also kept in `recording`, in the input script format, and its step in
  // `frames` when given.
  void SetRecording(InputScript* recording, std::vector<FrameStep>* frames = nullptr) {
    _recording = recording;
    _frameSteps = frames;
  }
  // The script's events join the platform's own, at their frames, after them.
  void SetScript(const InputScript* script) { _script = script; }

  void RunOneFrame();
  // Runs until the platform asks to quit or `maxFrames` frames have run (negative: no limit).
  void Run(int64_t maxFrames);
  int64_t FramesRun() const { return _frames; }

 private:
  World& _world;
  Platform& _platform;
  InputScript* _recording = nullptr;
  std::vector<FrameStep>* _frameSteps = nullptr;
  const InputScript* _script = nullptr;
  std::vector<InputEvent> _events;
  int64_t _frames = 0;
};

}  // namespace engine
