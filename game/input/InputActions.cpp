/*
 * Turns queued finger states into action callbacks. ProcessInput stores a timed copy of each
 * frame's input, and Update later takes the copies from the front, giving each first to the finger
 * listeners and then to the registered assets. An asset passes the frame down in two passes:
 * Sample stores each enabled action's reading, and Process compares it with the previous value and
 * raises phases through Fire. An asset joins the queue at its first Enable and stays registered
 * until it is destroyed.
 */
#include "game/input/InputActions.h"

#include <algorithm>
#include <memory>

#include "engine/scene/World.h"

namespace TolvekCore::InputSystem {

namespace {

// Matches the whole path, case included. An unknown path leaves control untouched and returns
// false, and the action then stays unbound and ignores every frame.
bool ParseControl(std::string_view path, TouchControl& control) {
  if (path == "<Touchscreen>/primaryTouch") {
    control = TouchControl::PrimaryTouch;
  } else if (path == "<Touchscreen>/primaryTouch/press") {
    control = TouchControl::Press;
  } else if (path == "<Touchscreen>/primaryTouch/position") {
    control = TouchControl::Position;
  } else if (path == "<Touchscreen>/delta") {
    control = TouchControl::Delta;
  } else {
    return false;
  }
  return true;
}

// Ended is left out, so a press reads 0 in the very frame the finger lifts, not one frame later.
bool Touching(engine::TouchPhase phase) {
  return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
         phase == engine::TouchPhase::Stationary;
}

// previous is the action's stored value: it is the fallback when finger 0 is absent and the
// baseline for detecting a change.
ControlReading Read(TouchControl control, const engine::Input& input, engine::Vector2 previous) {
  const engine::Finger* primary = input.GetFinger(0);
  const engine::TouchPhase phase = primary ? primary->phase : engine::TouchPhase::None;
  ControlReading r;
  switch (control) {
    case TouchControl::PrimaryTouch:
      // The touch as a whole: its position, with a change on any finger event.
      r.value = primary ? primary->position : previous;
      // Judged by phase, not by value, so a new tap on exactly the same pixel still counts as a
      // change while a resting finger does not.
      r.changed = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
                  phase == engine::TouchPhase::Ended;
      return r;
    case TouchControl::Press:
      r.value = {Touching(phase) ? 1.0f : 0.0f, 0.0f};
      break;
    case TouchControl::Position:
      r.value = primary ? primary->position : previous;
      break;
    case TouchControl::Delta:
      // Without a finger the delta falls to zero, which is what cancels a Value action bound to
      // it.
      r.value = primary ? primary->delta : engine::Vector2::Zero();
      break;
  }
  r.changed = r.value.x != previous.x || r.value.y != previous.y;
  return r;
}

bool IsDefault(engine::Vector2 v) {
  return v.x == 0.0f && v.y == 0.0f;
}

}  // namespace

// --- InputAction -------------------------------------------------------------------------------

InputAction::InputAction(const InputActionData& data, const InputBindingData* binding)
    : _data(data) {
  if (binding) {
    _binding = *binding;
    _bound = ParseControl(binding->path, _control);
  }
  // The text may stand on the binding or on the action, among other interactions. Only the Button
  // case of Process uses the result.
  _pressAndRelease = _binding.interactions.find("Press(behavior=2)") != std::string::npos ||
                     _data.interactions.find("Press(behavior=2)") != std::string::npos;
}

void InputAction::Enable() {
  // Enabling twice must not reset the phase of an interaction in progress or request the initial
  // check again.
  if (enabled()) return;
  _phase = InputActionPhase::Waiting;
  _checkInitialState = _data.initialStateCheck;
}

// Changes the phase only: canceled is not raised, and the last value stays readable.
void InputAction::Disable() {
  if (!enabled()) return;
  _phase = InputActionPhase::Disabled;
}

void InputAction::Fire(InputActionPhase phase, double time) {
  // Set before the listeners run, so phase() agrees with the context they receive.
  _phase = phase;
  // Later phases reuse this time, so a listener can get a hold's length as time minus startTime. A
  // PassThrough action never starts, so its startTime stays 0.
  if (phase == InputActionPhase::Started) _startTime = time;
  CallbackContext context{this, phase, time, _startTime, _value};
  switch (phase) {
    case InputActionPhase::Started:
      started.Invoke(context);
      break;
    case InputActionPhase::Performed:
      performed.Invoke(context);
      break;
    case InputActionPhase::Canceled:
      canceled.Invoke(context);
      _phase = InputActionPhase::Waiting;
      break;
    default:
      break;
  }
}

void InputAction::Sample(const InputFrame& frame) {
  if (!_bound) return;
  // For the initial check the past counts as zero, so a button already held (1) looks like a step
  // from 0 to 1 and Process starts it.
  _previous = _checkInitialState ? engine::Vector2::Zero() : _value;
  _reading = Read(_control, frame.input, _value);
  // Read compared against the stored value, which may equal the current one from before the action
  // was disabled. A finger still at (100, 200) would then count as unchanged, so the test here is
  // only whether the value is away from zero.
  if (_checkInitialState) _reading.changed = !IsDefault(_reading.value);
  _checkInitialState = false;
  _value = _reading.value;
}

void InputAction::Process(const InputFrame& frame) {
  // Enabled is tested again after sampling because a listener called earlier in the same frame may
  // have disabled this action.
  if (!enabled() || !_bound || !_reading.changed) return;
  const engine::Vector2 previous = _previous;
  const bool wasActuated = !IsDefault(previous);
  switch (_data.type) {
    case InputActionType::PassThrough:
      Fire(InputActionPhase::Performed, frame.time);
      break;
    case InputActionType::Button: {
      // The same threshold as ReadValueAsButton, so a listener on a press-and-release action can
      // tell the two performed calls apart: the value is 1 on the press and 0 on the release.
      const bool pressed = _reading.value.x >= 0.5f;
      const bool wasPressed = previous.x >= 0.5f;
      if (pressed && !wasPressed) {
        Fire(InputActionPhase::Started, frame.time);
        Fire(InputActionPhase::Performed, frame.time);
      } else if (!pressed && wasPressed) {
        if (_pressAndRelease) Fire(InputActionPhase::Performed, frame.time);
        Fire(InputActionPhase::Canceled, frame.time);
      }
      break;
    }
    case InputActionType::Value:
      // A touch event at (0, 0) following a zero value raises nothing, since no interaction was
      // under way to cancel.
      if (IsDefault(_reading.value)) {
        if (wasActuated) Fire(InputActionPhase::Canceled, frame.time);
      } else {
        // The Waiting test covers an action enabled while its control was already away from zero.
        // If the stored value is (100, 200) and the finger moves to (110, 200), started still
        // precedes performed.
        if (!wasActuated || _phase == InputActionPhase::Waiting) {
          Fire(InputActionPhase::Started, frame.time);
        }
        Fire(InputActionPhase::Performed, frame.time);
      }
      break;
  }
}

// --- InputActionMap ----------------------------------------------------------------------------

InputActionMap::InputActionMap(const InputActionMapData& data)
    : _name(data.name), _id(data.id), _bindings(data.bindings) {
  for (const InputActionData& action : data.actions) {
    const InputBindingData* binding = nullptr;
    for (const InputBindingData& b : data.bindings) {
      // The first binding that names the action wins and later ones are not used. With no match
      // the action is built unbound. InputAction copies the binding, so this pointer need not
      // outlive the constructor.
      if (b.action == action.name || b.action == action.id) {
        binding = &b;
        break;
      }
    }
    _actions.push_back(std::make_unique<InputAction>(action, binding));
  }
}

void InputActionMap::Enable() {
  _enabled = true;
  for (auto& action : _actions) action->Enable();
}

void InputActionMap::Disable() {
  _enabled = false;
  for (auto& action : _actions) action->Disable();
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) {
  for (auto& action : _actions) {
    if (action->name() == nameOrId || action->id() == nameOrId) return action.get();
  }
  return nullptr;
}

void InputActionMap::Sample(const InputFrame& frame) {
  if (!_enabled) return;
  for (auto& action : _actions) {
    // A disabled action keeps its last value and a control change is not recorded for it.
    if (action->enabled()) action->Sample(frame);
  }
}

void InputActionMap::Process(const InputFrame& frame) {
  if (!_enabled) return;
  for (auto& action : _actions) action->Process(frame);
}

// --- InputActionAsset --------------------------------------------------------------------------

InputActionAsset::InputActionAsset(const InputActionAssetData& data)
    : _name(data.name), _controlSchemes(data.controlSchemes) {
  for (const InputActionMapData& map : data.maps) {
    _maps.push_back(std::make_unique<InputActionMap>(map));
  }
}

InputActionAsset::~InputActionAsset() {
  // The queue holds plain pointers, so the asset must leave it before its memory goes. This also
  // means the queue has to be alive at this point.
  if (_queue) _queue->RemoveAsset(this);
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) {
  for (auto& map : _maps) {
    if (map->name() == nameOrId || map->id() == nameOrId) return map.get();
  }
  if (throwIfNotFound) {
    throw InputActionNotFound("Cannot find action map '" + std::string(nameOrId) +
                              "' in actions '" + _name + "'");
  }
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
  // Splits at the first slash: "Move/Left/Fast" looks in map "Move" for an action called
  // "Left/Fast". Without a slash the maps are searched in authored order and the first match wins.
  const size_t slash = nameOrId.find('/');
  if (slash != std::string_view::npos) {
    // Looked up without throwing, so a missing map is reported below with the full path that was
    // asked for.
    InputActionMap* map = FindActionMap(nameOrId.substr(0, slash));
    if (InputAction* action = map ? map->FindAction(nameOrId.substr(slash + 1)) : nullptr) {
      return action;
    }
  } else {
    for (auto& map : _maps) {
      if (InputAction* action = map->FindAction(nameOrId)) return action;
    }
  }
  if (throwIfNotFound) {
    throw InputActionNotFound("Cannot find action '" + std::string(nameOrId) + "' in actions '" +
                              _name + "'");
  }
  return nullptr;
}

// Compares addresses without reading through the pointer, so null simply gives false.
bool InputActionAsset::Contains(const InputAction* action) const {
  for (const auto& map : _maps) {
    for (const auto& a : map->actions()) {
      if (a.get() == action) return true;
    }
  }
  return false;
}

void InputActionAsset::Enable() {
  for (auto& map : _maps) map->Enable();
  // Registers once, with the world current at the first call; later calls keep that queue.
  // Enabling a single map does not register the asset, so its actions receive frames only after
  // this has run once.
  if (!_queue) {
    _queue = &InputEventQueue::Of(engine::World::Current());
    _queue->AddAsset(this);
  }
}

// The asset stays registered, keeping its place in the processing order; its disabled maps ignore
// the frames.
void InputActionAsset::Disable() {
  for (auto& map : _maps) map->Disable();
}

void InputActionAsset::Process(const InputFrame& frame) {
  // Every control is read before any listener runs, so a listener reading another action of the
  // asset sees this frame's value.
  for (auto& map : _maps) map->Sample(frame);
  for (auto& map : _maps) map->Process(frame);
}

// --- InputEventQueue ---------------------------------------------------------------------------

InputEventQueue::InputEventQueue() {
  // ProcessInput never lets the queue exceed this size, so queuing a frame does not regrow the
  // vector.
  _queued.reserve(kMaxQueuedFrames);
}

InputEventQueue& InputEventQueue::Of(engine::World& world) {
  if (auto* queue = world.GetSystem<InputEventQueue>()) return *queue;
  // The constructor is private, so std::make_unique could not call it.
  auto& queue = world.AddSystem(std::unique_ptr<InputEventQueue>(new InputEventQueue()));
  queue._world = &world;
  return queue;
}

void InputEventQueue::ProcessInput(const engine::Input& input) {
  // Makes room by dropping the oldest frame: with eight waiting, a ninth pushes out the first and
  // the count stays at eight.
  if (_queued.size() == kMaxQueuedFrames) _queued.erase(_queued.begin());
  // The time is taken on arrival, so callbacks report when the input came in even if processing
  // happens later.
  _queued.push_back({input, _world->GetClock().UnscaledTime()});
}

void InputEventQueue::Update() {
  // Taken one at a time from the front, so a listener that processes again (or that adds or
  // removes assets) sees a consistent queue.
  while (!_queued.empty()) {
    _current = _queued.front();
    _queued.erase(_queued.begin());
    // Finger listeners run before the assets sample this frame, so an action they read still has
    // its earlier value.
    if (_touch.enabled) {
      for (const engine::Finger& finger : _current.input.ActiveFingers()) {
        switch (finger.phase) {
          case engine::TouchPhase::Began:
            _touch.onFingerDown.Invoke(finger);
            break;
          case engine::TouchPhase::Moved:
          case engine::TouchPhase::Stationary:
            _touch.onFingerMove.Invoke(finger);
            break;
          case engine::TouchPhase::Ended:
            _touch.onFingerUp.Invoke(finger);
            break;
          case engine::TouchPhase::None:
            break;
        }
      }
    }
    // Indexing with the size read anew stays valid if a listener enables another asset and the
    // vector grows; that asset then receives this same frame.
    for (size_t i = 0; i < _assets.size(); ++i) _assets[i]->Process(_current);
  }
}

void InputEventQueue::AddAsset(InputActionAsset* asset) {
  // Keeps each asset in the list once, so a frame is not processed twice; list order is processing
  // order.
  if (std::find(_assets.begin(), _assets.end(), asset) == _assets.end()) _assets.push_back(asset);
}

void InputEventQueue::RemoveAsset(InputActionAsset* asset) {
  _assets.erase(std::remove(_assets.begin(), _assets.end(), asset), _assets.end());
}

}  // namespace TolvekCore::InputSystem
