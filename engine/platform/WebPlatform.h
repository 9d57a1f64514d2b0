#pragma once
// The browser platform (Emscripten's html5 API): the page's canvas sized with the device pixel
// ratio times a render scale (the browser stretches the picture to the page), touches as fingers
// (the mouse is finger 0), keys, page hidden and shown as focus lost and gained, page unload as
// quit. The browser drives the loop from its animation frames.
#ifdef __EMSCRIPTEN__
#include <functional>

#include "engine/platform/Platform.h"
#include "engine/time/TimeSource.h"

namespace engine {

class WebPlatform final : public Platform {
 public:
  // `canvasSelector` names the canvas element, e.g. "#canvas". `renderScale` (0.25 to 1) is the
  // share of the device's pixels the game draws: the cost of a frame grows with its pixels.
  explicit WebPlatform(const char* canvasSelector, double renderScale = 1.0);
  ~WebPlatform() override;

  std::string_view Name() const override { return "web"; }
  Vector2Int ScreenSize() const override { return _screen; }
  void CollectInput(int64_t frame, std::vector<InputEvent>& events) override;
  float NextFrameDelta() override { return _time.NextFrameDelta(); }
  bool QuitRequested() const override { return _quit; }
  // A WebGL 2 context on the canvas, current from construction; none if the browser refused.
  bool HasGraphics() const override { return _context > 0; }

  // Called with false when the page is hidden and true when it is shown again; with false and
  // then `onQuit` when the page unloads.
  std::function<void(bool)> onFocusChanged;
  std::function<void()> onQuit;

  // Runs `frame` once per animation frame, forever (the page owns the loop).
  static void RunLoop(std::function<void()> frame);

  // Called by the html5 callbacks.
  void Queue(InputEvent e);
  void ResizeToPage();
  void SetFocus(bool focused);
  void Unload();
  // Canvas pixels per CSS pixel: the device pixel ratio times the render scale.
  double PixelRatio() const { return _pixelRatio; }
  double RenderScale() const { return _renderScale; }
  bool MouseDown() const { return _mouseDown; }
  void SetMouseDown(bool down) { _mouseDown = down; }

 private:
  const char* _canvas;
  int _context = 0;
  Vector2Int _screen{1080, 1920};
  double _renderScale;
  double _pixelRatio = 1.0;
  RealTimeSource _time;
  std::vector<InputEvent> _queued;
  bool _quit = false;
  bool _mouseDown = false;
};

}  // namespace engine
#endif
