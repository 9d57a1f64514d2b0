#include "engine/platform/HostLoop.h"

namespace engine {

void HostLoop::RunOneFrame() {
  _events.clear();
  _platform.CollectInput(_frames, _events);
  for (InputEvent& e : _events) {
    e.frame = _frames;
    if (_recording) _recording->Add(e);
  }
  Input& input = _world.GetInput();
  input.SetScreenSize(_platform.ScreenSize());
  input.BeginFrame(_events);
  _world.RunFrame(_platform.NextFrameDelta());
  _platform.Present();
  ++_frames;
}

void HostLoop::Run(int64_t maxFrames) {
  while (!_platform.QuitRequested() && (maxFrames < 0 || _frames < maxFrames)) RunOneFrame();
}

}  // namespace engine
