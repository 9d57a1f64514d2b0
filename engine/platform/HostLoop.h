#pragma once
// Runs frames: collect the platform's input for the frame, optionally record it, hand it to the
// world, run the frame, present it.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace engine {

class HostLoop {
 public:
  HostLoop(World& world, Platform& platform) : _world(world), _platform(platform) {}

  // Every frame's input is also kept in `recording`, in the input script format.
  void SetRecording(InputScript* recording) { _recording = recording; }

  void RunOneFrame();
  // Runs until the platform asks to quit or `maxFrames` frames have run (negative: no limit).
  void Run(int64_t maxFrames);
  int64_t FramesRun() const { return _frames; }

 private:
  World& _world;
  Platform& _platform;
  InputScript* _recording = nullptr;
  std::vector<InputEvent> _events;
  int64_t _frames = 0;
};

}  // namespace engine
