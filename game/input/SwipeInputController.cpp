/*
 * Records where and when a touch starts and ends, and judges the flick only once the finger lifts.
 * Start subscribes to the input manager's touch events, EndTouch passes the finished stroke to
 * DetectSwipe, and SwipeDirection stores the outcome in Swipe. Nothing is raised on a match, so a
 * reader has to poll that field.
 */
#include "game/input/SwipeInputController.h"

#include "game/core/Singleton.h"
#include "game/input/InputManager.h"

namespace TolvekCore::InputSystem {

using engine::Vector2;

void SwipeInputController::Start() {
  _inputManager = Helpers::Singleton::Get<Managers::InputManager>();
  if (!_inputManager) return;
  _inputManager->OnStartTouch.Add(this, &SwipeInputController::StartTouch);
  _inputManager->OnPerformingTouch.Add(this, &SwipeInputController::PerformingTouch);
  _inputManager->OnEndTouch.Add(this, &SwipeInputController::EndTouch);
}

void SwipeInputController::OnDisable() {
  if (!_inputManager) return;
  _inputManager->OnStartTouch.Remove(this, &SwipeInputController::StartTouch);
  _inputManager->OnPerformingTouch.Remove(this, &SwipeInputController::PerformingTouch);
  _inputManager->OnEndTouch.Remove(this, &SwipeInputController::EndTouch);
  // Clearing the handle makes a second OnDisable return early.
  _inputManager = nullptr;
}

void SwipeInputController::StartTouch(const TouchEventArgs& args) {
  if (DisableInput) return;
  TouchStarted = true;
  _startPosition = args.Position;
  _startTime = args.Time;
}

void SwipeInputController::EndTouch(const TouchEventArgs& args) {
  if (DisableInput) return;
  TouchStarted = false;
  _endPosition = args.Position;
  _endTime = args.Time;
  DetectSwipe();
}

void SwipeInputController::DetectSwipe() {
  const Vector2 delta = _endPosition - _startPosition;
  // Both limits are inclusive. The distance test also keeps a zero-length delta away from
  // Normalized.
  if (delta.Magnitude() >= MinimumSwipeDistance && _endTime - _startTime <= MaximumTime) {
    SwipeDirection(delta.Normalized());
  }
}

void SwipeInputController::SwipeDirection(Vector2 direction) {
  // Screen points run down from the top, so up the screen is -y.
  if (Vector2::Dot(direction, {0.0f, -1.0f}) > DirectionThreshold) Swipe = SwipeType::Up;
  // At most one of the four tests can pass, since two components of a unit vector cannot both
  // exceed 0.9. A delta of (30, 40) normalises to (0.6, 0.8), passes none and leaves the previous
  // Swipe value standing.
  if (Vector2::Dot(direction, {1.0f, 0.0f}) > DirectionThreshold) Swipe = SwipeType::Right;
  if (Vector2::Dot(direction, {-1.0f, 0.0f}) > DirectionThreshold) Swipe = SwipeType::Left;
  if (Vector2::Dot(direction, {0.0f, 1.0f}) > DirectionThreshold) Swipe = SwipeType::Down;
}

}  // namespace TolvekCore::InputSystem
