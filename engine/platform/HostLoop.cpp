/*
 * Merges platform and scripted events, records them, and steps the world with the platform's frame
 * time.
 */
#include "engine/platform/HostLoop.h"

namespace engine {

void HostLoop::RunOneFrame() {
  _events.clear();
  _platform.CollectInput(_frames, _events);
  if (_script) {
    for (const InputEvent& e : _script->EventsAt(_frames)) _events.push_back(e);
  }
  for (InputEvent& e : _events) {
    // Stamped before recording, so a recorded event carries this loop's frame number.
    e.frame = _frames;
    if (_recording) _recording->Add(e);
  }
  Input& input = _world.GetInput();
  const Vector2Int screen = _platform.ScreenSize();
  input.SetScreenSize(screen);
  input.BeginFrame(_events);
  const float seconds = _platform.NextFrameDelta();
  if (_frameSteps) _frameSteps->push_back({seconds, screen});
  _world.RunFrame(seconds);
  _platform.Present();
  ++_frames;
}

// The limit counts frames over the loop's lifetime: after 10 frames, a limit of 12 runs two more.
void HostLoop::Run(int64_t maxFrames) {
  while (!_platform.QuitRequested() && (maxFrames < 0 || _frames < maxFrames)) RunOneFrame();
}

}  // namespace engine
