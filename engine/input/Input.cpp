/*
 * Turns a frame's raw events into finger phases, movement, key presses and a pointer position that
 * the game reads during that frame. BeginFrame first ages last frame's state and delivers
 * held-back releases, then applies the events in order, and last rebuilds the list of active
 * fingers. The queries read that result, so BeginFrame has to run before the frame's game code
 * does.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::Reset() {
  *this = Input{};
}

void Input::BeginFrame(std::span<const InputEvent> events) {
  _keysPressed.fill(false);
  for (size_t i = 0; i < _fingers.size(); ++i) {
    FingerState& s = _fingers[i];
    Finger& f = s.finger;
    f.index = static_cast<int>(i);
    // Ended lasts one frame: a finger released last frame becomes inactive now, before new events
    // can start another touch with it.
    if (f.phase == TouchPhase::Ended) {
      f.phase = TouchPhase::None;
    } else if (f.phase != TouchPhase::None) {
      f.phase = TouchPhase::Stationary;
    }
    f.delta = Vector2::Zero();
    // A release held back last frame is delivered here, after the delta was cleared, so the delta
    // covers just the movement since the last seen position.
    if (s.upPending) {
      s.upPending = false;
      f.delta = s.pendingUpPosition - f.position;
      f.position = s.pendingUpPosition;
      f.phase = TouchPhase::Ended;
    }
  }
  for (const InputEvent& e : events) Apply(e);
  RebuildActiveList();
  const Finger& pointer = _fingers[0].finger;
  if (pointer.phase != TouchPhase::None) _pointerPosition = pointer.position;
}

void Input::Apply(const InputEvent& e) {
  if (e.type == InputEventType::Key) {
    if (e.key != Key::Unknown) _keysPressed[static_cast<size_t>(e.key)] = true;
    return;
  }
  if (e.finger < 0 || e.finger >= kMaxFingers) return;
  FingerState& s = _fingers[static_cast<size_t>(e.finger)];
  Finger& f = s.finger;
  Vector2 p{e.x, e.y};
  bool touching = f.phase == TouchPhase::Began || f.phase == TouchPhase::Moved ||
                  f.phase == TouchPhase::Stationary;
  switch (e.type) {
    case InputEventType::Down:
      // A second press without a release continues the same touch as movement, keeping its start
      // position and order.
      if (touching) {
        f.delta += p - f.position;
        f.position = p;
        break;
      }
      f.phase = TouchPhase::Began;
      f.position = p;
      f.startPosition = p;
      f.delta = Vector2::Zero();
      s.touchOrder = ++_touchCounter;
      break;
    case InputEventType::Move:
      if (!touching) {
        if (e.finger == 0) _pointerPosition = p;  // a hovering mouse still moves the pointer
        break;
      }
      if (s.upPending) {
        s.pendingUpPosition = p;
        break;
      }
      f.delta += p - f.position;
      f.position = p;
      if (f.phase == TouchPhase::Stationary) f.phase = TouchPhase::Moved;
      break;
    case InputEventType::Up:
      if (!touching) break;
      // Ending now would overwrite Began and hide the press, so the release waits for the next
      // BeginFrame.
      if (f.phase == TouchPhase::Began) {
        s.upPending = true;
        s.pendingUpPosition = p;
        break;
      }
      f.delta += p - f.position;
      f.position = p;
      f.phase = TouchPhase::Ended;
      break;
    case InputEventType::Key:
      break;
  }
}

void Input::RebuildActiveList() {
  std::array<const FingerState*, kMaxFingers> order{};
  size_t n = 0;
  for (const FingerState& s : _fingers) {
    if (s.finger.phase != TouchPhase::None) order[n++] = &s;
  }
  std::sort(
      order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n),
      [](const FingerState* a, const FingerState* b) { return a->touchOrder < b->touchOrder; });
  // Copied after sorting, so ActiveFingers can return one contiguous span in touch order; entries
  // past _activeCount are stale.
  for (size_t i = 0; i < n; ++i) _active[i] = order[i]->finger;
  _activeCount = n;
}

const Finger* Input::GetFinger(int index) const {
  if (index < 0 || index >= kMaxFingers) return nullptr;
  const Finger& f = _fingers[static_cast<size_t>(index)].finger;
  return f.phase == TouchPhase::None ? nullptr : &f;
}

bool Input::PointerHeld() const {
  TouchPhase p = Phase(0);
  return p == TouchPhase::Began || p == TouchPhase::Moved || p == TouchPhase::Stationary;
}

bool Input::KeyPressedThisFrame(Key key) const {
  size_t i = static_cast<size_t>(key);
  return i < _keysPressed.size() && _keysPressed[i];
}

}  // namespace engine
