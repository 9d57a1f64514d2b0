/*
 * Turns finger and action callbacks into the start, performing and end events, keeping the latest
 * touch in TouchEventArgs. Construct subscribes the finger callbacks; ProcessQueuedInput then
 * updates the world's input queue from Update or FixedUpdate, and FingerDown, FingerTouching and
 * FingerUp filter what arrives. FingerDown must have accepted a press before moves and releases
 * can pass AcceptsFollowUp. The action callbacks go through RaiseFromAction instead and write the
 * same TouchEventArgs. FirstTouch listens to OnStartTouch, so either path can trigger the
 * first-touch event.
 */
#include "game/input/InputManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"

namespace TolvekCore::Managers {

using InputSystem::CallbackContext;
using InputSystem::InputEventQueue;
using Args = InputSystem::TouchEventArgs;

void InputManager::Construct() {
  MakeSingleton<InputManager>();
  OnStartTouch.Add(this, &InputManager::FirstTouch);
  InitializeAndSubscribeEnhancedTouchEvents();
}

void InputManager::FirstTouch(const Args& /*args*/) {
  // The flag means the first touch has been reported; setting it back to false lets the next start
  // touch raise OnFirstTouch again.
  if (FirstTouchEnabled) return;
  OnFirstTouch.Invoke();
  FirstTouchEnabled = true;
}

void InputManager::InitializeAndSubscribeEnhancedTouchEvents() {
  InputSystem::EnhancedTouch& touch = InputEventQueue::Of(GetWorld()).Touch();
  touch.enabled = true;
  touch.onFingerDown.Add(this, &InputManager::FingerDown);
  touch.onFingerMove.Add(this, &InputManager::FingerTouching);
  touch.onFingerUp.Add(this, &InputManager::FingerUp);
}

void InputManager::DisableEnhancedTouch() {
  InputSystem::EnhancedTouch& touch = InputEventQueue::Of(GetWorld()).Touch();
  // Each Remove needs the same object and method as the matching Add, so the two lists must change
  // together.
  touch.onFingerDown.Remove(this, &InputManager::FingerDown);
  touch.onFingerMove.Remove(this, &InputManager::FingerTouching);
  touch.onFingerUp.Remove(this, &InputManager::FingerUp);
  touch.enabled = false;
}

void InputManager::InitializeAndSubscribeInputActionEvents() {
  // A missing asset is a set-up error; an empty one fails on the first missing map.
  _touchControls = std::make_unique<InputSystem::TouchControls>(
      touchControlsAsset ? *touchControlsAsset : InputSystem::InputActionAssetData{});
  _touchControls->Enable();
  _touchControls->Touch.TouchPress->started.Add(this, &InputManager::StartTouch);
  _touchControls->Touch.TouchInput->performed.Add(this, &InputManager::PerformedTouch);
  _touchControls->Touch.TouchPress->canceled.Add(this, &InputManager::EndTouch);
}

void InputManager::DisableInputAction() {
  if (_touchControls) _touchControls->Disable();
}

const engine::Input& InputManager::Fingers() const {
  return InputEventQueue::Of(GetWorld()).Fingers();
}

void InputManager::RaiseFromAction(double time, const char* logLine,
                                   const engine::Event<const Args&>& event) {
  if (DisableInput) return;
  // _touchControls is used unchecked, so the action path must be set up before this runs. The
  // position is read here because callers pass only the time.
  engine::Vector2 position = _touchControls->Touch.TouchPosition->ReadValue<engine::Vector2>();
  if (IsRaycastHittingUIObject(position)) return;
  TouchEventArgs = Args{position, static_cast<float>(time)};
  engine::Log::Debug("Input", logLine);
  event.Invoke(TouchEventArgs);
}

void InputManager::StartTouch(const CallbackContext& context) {
  // The start uses the moment the press began; the other two use the time of their own callback.
  RaiseFromAction(context.startTime, "Start Touch", OnStartTouch);
}

void InputManager::PerformedTouch(const CallbackContext& context) {
  RaiseFromAction(context.time, "Perform Touch", OnPerformingTouch);
}

void InputManager::EndTouch(const CallbackContext& context) {
  RaiseFromAction(context.time, "End Touch", OnEndTouch);
}

void InputManager::FingerDown(const engine::Finger& finger) {
  if (DisableInput) return;
  const engine::Input& fingers = Fingers();
  // Only finger 0 on its own counts, so a press made while another finger is active is dropped.
  if (fingers.ActiveFingers().size() > 1 || finger.index != 0) return;
  const engine::Finger* first = fingers.GetFinger(0);
  if (first && IsRaycastHittingUIObject(first->position)) return;
  _touchStarted = true;
  TouchEventArgs = Args{finger.position, static_cast<float>(engine::Time::TimeSinceStart())};
  OnStartTouch.Invoke(TouchEventArgs);
}

bool InputManager::AcceptsFollowUp(const engine::Finger& finger) const {
  if (DisableInput || !_touchStarted || finger.index != 0) return false;
  const engine::Input& fingers = Fingers();
  if (fingers.ActiveFingers().size() > 1) return false;
  const engine::Finger* first = fingers.GetFinger(0);
  return !(first && IsRaycastHittingUIObject(first->position));
}

void InputManager::FingerTouching(const engine::Finger& finger) {
  if (!AcceptsFollowUp(finger)) return;
  // A stationary finger still raises the event, but with the previous position and time: after a
  // move to x 120 at 3.0 s, holding still until 3.5 s keeps reporting 120 and 3.0.
  if (finger.phase != engine::TouchPhase::Stationary) {
    TouchEventArgs = Args{finger.position, static_cast<float>(engine::Time::TimeSinceStart())};
  }
  OnPerformingTouch.Invoke(TouchEventArgs);
}

void InputManager::FingerUp(const engine::Finger& finger) {
  if (!AcceptsFollowUp(finger)) return;
  TouchEventArgs = Args{finger.position, static_cast<float>(engine::Time::TimeSinceStart())};
  OnEndTouch.Invoke(TouchEventArgs);
}

bool InputManager::IsRaycastHittingUIObject(engine::Vector2 position) const {
  auto* ui = GetWorld().GetSystem<engine::ui::UISystem>();
  // Without a UI system nothing blocks touches.
  return ui && ui->IsPointOverUI(position);
}

void InputManager::ProcessQueuedInput() {
  InputEventQueue::Of(GetWorld()).Update();
}

void InputManager::FixedUpdate() {
  // Update tests for the other value, so a given UpdateType processes the queue from one of the
  // two, not both.
  if (UpdateType == Utility::UpdateType::Fixed) ProcessQueuedInput();
}

void InputManager::Update() {
  if (UpdateType == Utility::UpdateType::Normal) ProcessQueuedInput();
}

void InputManager::OnDisable() {
  DisableEnhancedTouch();
  OnStartTouch.RemoveAll();
  OnPerformingTouch.RemoveAll();
  OnEndTouch.RemoveAll();
}

}  // namespace TolvekCore::Managers
