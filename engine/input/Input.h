#pragma once
// The input state of the current frame: fingers, the pointer (finger 0, which the mouse drives)
// and keys. The host hands in each frame's events before the frame runs.
#include <array>
#include <span>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase : uint8_t { None, Began, Moved, Stationary, Ended };

struct Finger {
  int index = 0;
  TouchPhase phase = TouchPhase::None;
  Vector2 position;
  Vector2 startPosition;
  Vector2 delta;  // movement since the previous frame
};

class Input {
 public:
  static constexpr int kMaxFingers = 10;

  // Applies one frame's events, in order. A finger that goes down and up within one frame is seen
  // pressed in this frame and released in the next, so a quick tap is never lost.
  void BeginFrame(std::span<const InputEvent> events);
  void Reset();

  // Fingers touching now or released this frame, in the order they touched.
  std::span<const Finger> ActiveFingers() const { return {_active.data(), _activeCount}; }
  // Null when that finger is not active.
  const Finger* GetFinger(int index) const;

  Vector2 PointerPosition() const { return _pointerPosition; }
  bool PointerPressedThisFrame() const { return Phase(0) == TouchPhase::Began; }
  bool PointerHeld() const;
  bool PointerReleasedThisFrame() const { return Phase(0) == TouchPhase::Ended; }

  bool KeyPressedThisFrame(Key key) const;

  Vector2Int ScreenSize() const { return _screenSize; }
  void SetScreenSize(Vector2Int size) { _screenSize = size; }

 private:
  struct FingerState {
    Finger finger;
    uint64_t touchOrder = 0;
    bool upPending = false;
    Vector2 pendingUpPosition;
  };
  TouchPhase Phase(int index) const { return _fingers[static_cast<size_t>(index)].finger.phase; }
  void Apply(const InputEvent& e);
  void RebuildActiveList();

  std::array<FingerState, kMaxFingers> _fingers{};
  std::array<Finger, kMaxFingers> _active{};
  size_t _activeCount = 0;
  uint64_t _touchCounter = 0;
  std::array<bool, static_cast<size_t>(Key::Count)> _keysPressed{};
  Vector2 _pointerPosition;
  Vector2Int _screenSize{1080, 1920};
};

}  // namespace engine
