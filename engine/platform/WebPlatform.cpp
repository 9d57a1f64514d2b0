/*
 * Connects a page's canvas to the engine through Emscripten's html5 callbacks. The constructor
 * sizes the canvas, creates the context and registers the handlers with this object as their user
 * data. The handlers translate touches, mouse and keys into engine events and queue them until
 * CollectInput drains the queue at the next frame. Focus and unload bypass the queue and reach the
 * owner's callbacks directly. The touch slots are global to the page, not held per platform
 * object.
 */
#ifdef __EMSCRIPTEN__
#include "engine/platform/WebPlatform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

#include "engine/input/Input.h"

namespace engine {

namespace {

WebPlatform* Self(void* userData) {
  return static_cast<WebPlatform*>(userData);
}

// Browsers start web audio suspended until the player touches the page; resuming must happen
// inside the touch (or click, or key) handler itself.
EM_JS(void, ResumeAudio, (), {
  if (typeof AL == 'undefined' || !AL.currentCtx) return;
  var context = AL.currentCtx.audioCtx;
  if (context && context.state != 'running') context.resume();
});

// Scales CSS pixels to canvas pixels, the units of ScreenSize. With a device ratio of 3 and a
// render scale of 0.5 the ratio is 1.5, so a CSS x of 100 becomes 150.
InputEvent Pointer(InputEventType type, double cssX, double cssY, int finger, double ratio) {
  InputEvent e;
  e.type = type;
  e.x = static_cast<float>(cssX * ratio);
  e.y = static_cast<float>(cssY * ratio);
  e.finger = finger;
  return e;
}

// Touch identifiers grow without bound in some browsers; fingers are slots 0..9 in touch order.
struct FingerSlots {
  // An entry means something only while the matching used flag is set.
  long ids[Input::kMaxFingers];
  bool used[Input::kMaxFingers] = {};
  // Picks the lowest free slot. When all are taken it returns -1, and that touch stays ignored
  // until it ends, since Find will not know it either.
  int Take(long id) {
    for (int i = 0; i < Input::kMaxFingers; ++i) {
      if (!used[i]) {
        used[i] = true;
        ids[i] = id;
        return i;
      }
    }
    return -1;
  }
  int Find(long id) const {
    for (int i = 0; i < Input::kMaxFingers; ++i) {
      if (used[i] && ids[i] == id) return i;
    }
    return -1;
  }
  void Release(int slot) {
    if (slot >= 0) used[slot] = false;
  }
};
FingerSlots g_slots;

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* userData) {
  WebPlatform* self = Self(userData);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    // The browser lists the other active touches too; only the changed ones belong to this event.
    if (!t.isChanged) continue;
    int slot = g_slots.Find(t.identifier);
    InputEventType type = InputEventType::Move;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) {
      ResumeAudio();
      // An identifier that still holds a slot keeps it, so one touch cannot occupy two.
      if (slot < 0) slot = g_slots.Take(t.identifier);
      type = InputEventType::Down;
    } else if (eventType == EMSCRIPTEN_EVENT_TOUCHEND ||
               eventType == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
      type = InputEventType::Up;
    }
    if (slot < 0) continue;
    self->Queue(Pointer(type, t.targetX, t.targetY, slot, self->PixelRatio()));
    // Freed only after the Up is queued under this slot number; the next new touch may reuse it.
    if (type == InputEventType::Up) g_slots.Release(slot);
  }
  return EM_TRUE;  // no emulated mouse events, no scrolling
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* userData) {
  WebPlatform* self = Self(userData);
  InputEventType type = InputEventType::Move;
  if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    if (event->button != 0) return EM_FALSE;
    ResumeAudio();
    type = InputEventType::Down;
    self->SetMouseDown(true);
  } else if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) {
    // Releases are heard on the whole document, so one whose press did not start on the canvas is
    // dropped here.
    if (event->button != 0 || !self->MouseDown()) return EM_FALSE;
    type = InputEventType::Up;
    self->SetMouseDown(false);
  }
  self->Queue(Pointer(type, event->targetX, event->targetY, 0, self->PixelRatio()));
  return EM_TRUE;
}

// Returning EM_TRUE suppresses the browser's default action, so keys the engine does not know are
// left to the page.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* userData) {
  if (event->repeat) return EM_FALSE;
  ResumeAudio();
  std::string_view name = event->key;
  // The browser reports the space bar as a single blank.
  if (name == " ") name = "Space";
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    // Static because name is a view into it and is read after this block ends; "a" becomes "A".
    static char upper[2];
    upper[0] = static_cast<char>(name[0] - 'a' + 'A');
    name = std::string_view(upper, 1);
  }
  Key key = KeyFromName(name);
  if (key == Key::Unknown) return EM_FALSE;
  InputEvent e;
  e.type = InputEventType::Key;
  e.key = key;
  Self(userData)->Queue(e);
  return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* userData) {
  Self(userData)->ResizeToPage();
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
  Self(userData)->SetFocus(!event->hidden);
  return EM_FALSE;
}

const char* OnUnload(int, const void*, void* userData) {
  Self(userData)->Unload();
  return nullptr;  // never ask the player to confirm leaving
}

void Frame(void* arg) {
  (*static_cast<std::function<void()>*>(arg))();
}

}  // namespace

WebPlatform::WebPlatform(const char* canvasSelector, double renderScale)
    : _canvas(canvasSelector), _renderScale(std::clamp(renderScale, 0.25, 1.0)) {
  _queued.reserve(64);
  // Runs before the context is created, so the drawing buffer starts at the canvas's real size.
  ResizeToPage();
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.antialias = EM_TRUE;
  attributes.depth = EM_TRUE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(_canvas, &attributes);
  // Failure leaves _context at 0, which makes HasGraphics false; the handlers below are registered
  // all the same.
  if (context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS) {
    _context = static_cast<int>(context);
  }
  emscripten_set_touchstart_callback(_canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(_canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(_canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(_canvas, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(_canvas, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(_canvas, this, EM_TRUE, OnMouse);
  // On the document rather than the canvas, so that a drag released outside the canvas still ends.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnKey);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnResize);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  emscripten_set_beforeunload_callback(this, OnUnload);
}

WebPlatform::~WebPlatform() {
  // The handlers hold this object's address and must not outlive it. The call removes every html5
  // listener registered through Emscripten, not just the ones added here.
  emscripten_html5_remove_all_event_listeners();
}

void WebPlatform::ResizeToPage() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(_canvas, &cssWidth, &cssHeight);
  _pixelRatio = emscripten_get_device_pixel_ratio() * _renderScale;
  // Adding 0.5 rounds to the nearest pixel: 375 CSS pixels at 2.625 give 984.375, hence 984.
  int width = static_cast<int>(cssWidth * _pixelRatio + 0.5);
  int height = static_cast<int>(cssHeight * _pixelRatio + 0.5);
  // A canvas with no layout size keeps its previous dimensions, so the screen never becomes empty.
  if (width <= 0 || height <= 0) return;
  emscripten_set_canvas_element_size(_canvas, width, height);
  _screen = {width, height};
}

void WebPlatform::Queue(InputEvent e) {
  _queued.push_back(e);
}

void WebPlatform::CollectInput(int64_t, std::vector<InputEvent>& events) {
  events.insert(events.end(), _queued.begin(), _queued.end());
  _queued.clear();
}

void WebPlatform::SetFocus(bool focused) {
  if (onFocusChanged) onFocusChanged(focused);
}

void WebPlatform::Unload() {
  SetFocus(false);
  // Set before onQuit runs, so the callback already sees QuitRequested return true.
  _quit = true;
  if (onQuit) onQuit();
}

void WebPlatform::RunLoop(std::function<void()> frame) {
  // Static because the browser keeps calling through its address after this function's stack is
  // gone.
  static std::function<void()> loop;
  loop = std::move(frame);
  // A rate of 0 means the browser's animation frames; EM_TRUE simulates an endless loop, so
  // control does not return and code after the call would not run.
  emscripten_set_main_loop_arg(Frame, &loop, 0, EM_TRUE);
}

}  // namespace engine
#endif
