#pragma once
// The headless platform: no window and no sound. Frames last a fixed time and input comes from
// a frame-stamped script, so every run with the same script and seed is the same run.
#include <optional>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/time/TimeSource.h"

namespace engine {

class NullPlatform final : public Platform {
 public:
  explicit NullPlatform(Vector2Int screen = {1080, 1920}, float frameSeconds = 1.0f / 60.0f)
      : _screen(screen), _time(frameSeconds) {}

  void SetScript(InputScript script) { _script = std::move(script); }
  void SetFrameSeconds(float seconds) { _time.SetFrameSeconds(seconds); }
  // Frames take these lengths in turn, over and over, as an uneven device's would.
  void SetFrameSecondsCycle(std::vector<float> seconds) { _cycle = std::move(seconds); }
  void RequestQuit() { _quit = true; }

  std::string_view Name() const override { return "headless"; }
  Vector2Int ScreenSize() const override { return _screen; }
  void CollectInput(int64_t frame, std::vector<InputEvent>& events) override;
  float NextFrameDelta() override {
    if (_cycle.empty()) return _time.NextFrameDelta();
    const float seconds = _cycle[_next];
    _next = (_next + 1) % _cycle.size();
    return seconds;
  }
  bool QuitRequested() const override { return _quit; }

 private:
  Vector2Int _screen;
  FixedTimeSource _time;
  std::vector<float> _cycle;
  size_t _next = 0;
  std::optional<InputScript> _script;
  bool _quit = false;
};

}  // namespace engine
