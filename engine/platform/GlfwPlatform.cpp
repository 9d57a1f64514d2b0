/*
 * Opens a GLFW window and turns its callbacks into engine input events. Create initialises the
 * library and makes the context current, then the constructor registers the callbacks, which find
 * their object through the window's user pointer. Events gather in _pending while CollectInput
 * polls, and are handed over in the same call. NextFrameDelta both paces the loop and measures it.
 */
#include "engine/platform/GlfwPlatform.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <thread>

namespace engine {

namespace {

// A stall (a dragged window, a breakpoint) must not turn into one giant step.
constexpr float kMaxFrameDelta = 0.1f;

// Letters and digits are mapped by offset, so Key must keep A to Z and Num0 to Num9 contiguous and
// in order: GLFW_KEY_C is 2 past GLFW_KEY_A and becomes Key::A + 2.
Key KeyFromGlfw(int key) {
  if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (key - GLFW_KEY_A));
  }
  if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (key - GLFW_KEY_0));
  }
  switch (key) {
    case GLFW_KEY_SPACE:
      return Key::Space;
    case GLFW_KEY_ENTER:
      return Key::Enter;
    case GLFW_KEY_ESCAPE:
      return Key::Escape;
    case GLFW_KEY_BACKSPACE:
      return Key::Backspace;
    case GLFW_KEY_TAB:
      return Key::Tab;
    case GLFW_KEY_LEFT:
      return Key::LeftArrow;
    case GLFW_KEY_RIGHT:
      return Key::RightArrow;
    case GLFW_KEY_UP:
      return Key::UpArrow;
    case GLFW_KEY_DOWN:
      return Key::DownArrow;
    default:
      return Key::Unknown;
  }
}

// Valid once the constructor has stored the user pointer.
GlfwPlatform* Owner(GLFWwindow* window) {
  return static_cast<GlfwPlatform*>(glfwGetWindowUserPointer(window));
}

}  // namespace

std::unique_ptr<GlfwPlatform> GlfwPlatform::Create(Vector2Int windowSize, const std::string& title,
                                                   std::string* error) {
  if (!glfwInit()) {
    if (error) *error = "no display for a window";
    return nullptr;
  }
  // Hints affect only windows created after them, so they must precede glfwCreateWindow.
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  GLFWwindow* window =
      glfwCreateWindow(windowSize.x, windowSize.y, title.c_str(), nullptr, nullptr);
  if (!window) {
    const char* description = nullptr;
    glfwGetError(&description);
    if (error)
      *error = std::string("cannot open a GL ES 3 window: ") + (description ? description : "");
    // Balances glfwInit, and comes after the error text is copied because GLFW's description
    // string does not outlive termination.
    glfwTerminate();
    return nullptr;
  }
  glfwMakeContextCurrent(window);
  // The swap interval applies to the current context, so this must follow glfwMakeContextCurrent.
  glfwSwapInterval(1);
  return std::unique_ptr<GlfwPlatform>(new GlfwPlatform(window));
}

GlfwPlatform::GlfwPlatform(GLFWwindow* window) : _window(window), _lastFrame(ClockType::now()) {
  _pending.reserve(64);
  // Set before the callbacks are registered, so that Owner can find this object from the first
  // event. The window keeps this raw address, so the object must not move.
  glfwSetWindowUserPointer(window, this);
  glfwSetMouseButtonCallback(window, &GlfwPlatform::OnMouseButton);
  glfwSetCursorPosCallback(window, &GlfwPlatform::OnCursor);
  glfwSetKeyCallback(window, &GlfwPlatform::OnKey);
}

GlfwPlatform::~GlfwPlatform() {
  glfwDestroyWindow(_window);
  glfwTerminate();
}

Vector2Int GlfwPlatform::ScreenSize() const {
  Vector2Int size;
  glfwGetWindowSize(_window, &size.x, &size.y);
  return size;
}

Vector2Int GlfwPlatform::FramebufferSize() const {
  Vector2Int size;
  glfwGetFramebufferSize(_window, &size.x, &size.y);
  return size;
}

// GLFW's button and key callbacks carry no position, so the event takes the last one OnCursor
// stored.
void GlfwPlatform::Push(InputEventType type, Key key) {
  InputEvent e;
  e.type = type;
  e.x = _cursorX;
  e.y = _cursorY;
  e.key = key;
  _pending.push_back(e);
}

void GlfwPlatform::OnMouseButton(GLFWwindow* window, int button, int action, int /*mods*/) {
  GlfwPlatform* self = Owner(window);
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  // _pressed keeps downs and ups paired: a release without a recorded press is dropped.
  if (action == GLFW_PRESS && !self->_pressed) {
    self->_pressed = true;
    self->Push(InputEventType::Down);
  } else if (action == GLFW_RELEASE && self->_pressed) {
    self->_pressed = false;
    self->Push(InputEventType::Up);
  }
}

void GlfwPlatform::OnCursor(GLFWwindow* window, double x, double y) {
  GlfwPlatform* self = Owner(window);
  self->_cursorX = static_cast<float>(x);
  self->_cursorY = static_cast<float>(y);
  // Moving with no button held updates the position but queues nothing; a drag queues a Move for
  // each callback.
  if (self->_pressed) self->Push(InputEventType::Move);
}

void GlfwPlatform::OnKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
  // Drops releases and also GLFW's auto-repeat, so holding a key gives one event.
  if (action != GLFW_PRESS) return;
  Key k = KeyFromGlfw(key);
  if (k != Key::Unknown) Owner(window)->Push(InputEventType::Key, k);
}

void GlfwPlatform::CollectInput(int64_t /*frame*/, std::vector<InputEvent>& events) {
  // The callbacks run inside this call, so it must come before the copy for fresh events to reach
  // this frame.
  glfwPollEvents();
  events.insert(events.end(), _pending.begin(), _pending.end());
  _pending.clear();
}

float GlfwPlatform::NextFrameDelta() {
  // Vsync may be missing (a virtual display) or faster than 60 Hz, so pace the frames here too.
  const auto frame = std::chrono::duration_cast<ClockType::duration>(
      std::chrono::duration<double>(1.0 / kFrameRate));
  // Returns at once if the deadline has passed. A frame that took 30 ms is not delayed and reports
  // about 0.03; after a 2 s stall the result is cut to 0.1.
  std::this_thread::sleep_until(_lastFrame + frame);
  auto now = ClockType::now();
  float delta = std::chrono::duration<float>(now - _lastFrame).count();
  _lastFrame = now;
  return std::min(delta, kMaxFrameDelta);
}

bool GlfwPlatform::QuitRequested() const {
  return glfwWindowShouldClose(_window) != 0;
}

void GlfwPlatform::Present() {
  glfwSwapBuffers(_window);
}

}  // namespace engine
