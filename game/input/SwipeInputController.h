#pragma once
// Classifies a quick flick into one of four directions from the input manager's touch events: at
// least MinimumSwipeDistance pixels within MaximumTime seconds, and within about 25.8 degrees of
// an axis (a diagonal flick changes nothing). The game has no consumer of it.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/input/TouchEventArgs.h"

namespace TolvekCore::Managers {
class InputManager;
}

namespace TolvekCore::InputSystem {

class SwipeInputController : public engine::Component, public IInputController {
 public:
  enum class SwipeType { Left = 0, Right = 1, Up = 2, Down = 3 };

  static constexpr float MinimumSwipeDistance = 0.2f;  // pixels
  static constexpr float MaximumTime = 0.1f;           // seconds
  static constexpr float DirectionThreshold = 0.9f;    // cosine

  template <typename Visitor>
  void Fields(Visitor& /*v*/) {}

  SwipeType Swipe = SwipeType::Left;
  bool DisableInput = false;
  bool TouchStarted = false;

  bool GetDisableInput() const override { return DisableInput; }
  void SetDisableInput(bool disable) override { DisableInput = disable; }
  bool GetTouchStarted() const override { return TouchStarted; }
  void SetTouchStarted(bool started) override { TouchStarted = started; }
  void StartTouch(const TouchEventArgs& args) override;
  void PerformingTouch(const TouchEventArgs& /*args*/) override {}
  void EndTouch(const TouchEventArgs& args) override;

  void DetectSwipe();
  void SwipeDirection(engine::Vector2 direction);

  void Start() override;
  void OnDisable() override;

 private:
  engine::Vector2 _startPosition;
  engine::Vector2 _endPosition;
  float _startTime = 0.0f;
  float _endTime = 0.0f;
  engine::Handle<Managers::InputManager> _inputManager;
};

}  // namespace TolvekCore::InputSystem
