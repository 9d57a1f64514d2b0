#pragma once
// What a touch event reports: where the finger is on the screen (pixels from the top left) and
// when (seconds).
#include "engine/math/Vector2.h"

namespace TolvekCore::InputSystem {

struct TouchEventArgs {
  engine::Vector2 Position;
  float Time = 0.0f;
};

// What reacts to touches: the swerve and swipe controllers.
class IInputController {
 public:
  virtual ~IInputController() = default;
  virtual bool GetDisableInput() const = 0;
  virtual void SetDisableInput(bool disable) = 0;
  virtual bool GetTouchStarted() const = 0;
  virtual void SetTouchStarted(bool started) = 0;
  virtual void StartTouch(const TouchEventArgs& args) = 0;
  virtual void PerformingTouch(const TouchEventArgs& args) = 0;
  virtual void EndTouch(const TouchEventArgs& args) = 0;
};

}  // namespace TolvekCore::InputSystem
