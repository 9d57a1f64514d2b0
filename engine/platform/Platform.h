#pragma once
// What the engine needs of the machine it runs on. The host drives it one frame at a time, so a
// browser's animation-frame callback can run the loop as well as a plain `while`.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;

  virtual std::string_view Name() const = 0;
  // The logical screen, in pixels, that input positions and the UI refer to.
  virtual Vector2Int ScreenSize() const = 0;
  // Appends the input events for the frame about to run.
  virtual void CollectInput(int64_t frame, std::vector<InputEvent>& events) = 0;
  // Seconds since the previous frame.
  virtual float NextFrameDelta() = 0;
  virtual bool QuitRequested() const = 0;
  // Shows the frame just rendered.
  virtual void Present() {}

  // Platforms that show pictures hold an OpenGL ES 3 context, current on the main thread.
  virtual bool HasGraphics() const { return false; }
  // The framebuffer the renderer draws into: its size in device pixels (a high-density window has
  // more of them than logical pixels) and its GL name (0: the window's own).
  virtual Vector2Int FramebufferSize() const { return ScreenSize(); }
  virtual uint32_t Framebuffer() const { return 0; }
};

}  // namespace engine
