#pragma once
// The desktop platform: a resizable GLFW window with an OpenGL ES 3.0 context, the mouse as
// finger 0 and the keyboard's keys, frames paced at 60 a second.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

struct GLFWwindow;

namespace engine {

class GlfwPlatform final : public Platform {
 public:
  static constexpr Vector2Int kDefaultWindow{540, 960};  // portrait, as on a phone
  static constexpr double kFrameRate = 60.0;

  // Null (and `error` set) when there is no display or no GL ES 3 context.
  static std::unique_ptr<GlfwPlatform> Create(Vector2Int windowSize, const std::string& title,
                                              std::string* error);
  ~GlfwPlatform() override;

  std::string_view Name() const override { return "desktop"; }
  // The window's size in screen coordinates.
  Vector2Int ScreenSize() const override;
  void CollectInput(int64_t frame, std::vector<InputEvent>& events) override;
  // Waits out the rest of the frame's 1/60 s, then reports the real time since the last frame.
  float NextFrameDelta() override;
  bool QuitRequested() const override;
  void Present() override;
  bool HasGraphics() const override { return true; }
  Vector2Int FramebufferSize() const override;

 private:
  using ClockType = std::chrono::steady_clock;
  explicit GlfwPlatform(GLFWwindow* window);
  static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
  static void OnCursor(GLFWwindow* window, double x, double y);
  static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
  void Push(InputEventType type, Key key = Key::Unknown);

  GLFWwindow* _window;
  std::vector<InputEvent> _pending;
  bool _pressed = false;
  float _cursorX = 0.0f;
  float _cursorY = 0.0f;
  ClockType::time_point _lastFrame;
};

}  // namespace engine
