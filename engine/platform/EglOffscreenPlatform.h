#pragma once
// The headless platform with pictures: frames and input as on the null platform, and a GL ES 3
// context through EGL with no display at all (Mesa's surfaceless platform), drawing into a
// framebuffer object of the screen's size. For screenshots and rendering tests on machines
// without a display.
#include <memory>
#include <string>

#include "engine/platform/NullPlatform.h"

namespace engine {

class EglOffscreenPlatform final : public Platform {
 public:
  // Null (and `error` set) when no EGL device can give a GL ES 3 context.
  static std::unique_ptr<EglOffscreenPlatform> Create(Vector2Int screen, std::string* error);
  ~EglOffscreenPlatform() override;

  NullPlatform& Frames() { return _frames; }

  std::string_view Name() const override { return "offscreen"; }
  Vector2Int ScreenSize() const override { return _frames.ScreenSize(); }
  void CollectInput(int64_t frame, std::vector<InputEvent>& events) override {
    _frames.CollectInput(frame, events);
  }
  float NextFrameDelta() override { return _frames.NextFrameDelta(); }
  bool QuitRequested() const override { return _frames.QuitRequested(); }
  void Present() override;
  bool HasGraphics() const override { return true; }
  uint32_t Framebuffer() const override { return _framebuffer; }

 private:
  explicit EglOffscreenPlatform(Vector2Int screen) : _frames(screen) {}
  bool Open(std::string* error);

  NullPlatform _frames;
  void* _display = nullptr;
  void* _context = nullptr;
  uint32_t _framebuffer = 0;
  uint32_t _renderbuffers[2] = {0, 0};
};

}  // namespace engine
