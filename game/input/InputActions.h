#pragma once
// Input actions over the engine's touch input. The engine hands in each frame's finger state; the
// game decides when that state is processed (each frame or each physics step, see InputManager),
// so the queue below keeps every frame's input until it is processed, and processing delivers each
// queued frame exactly once, oldest first: to the finger listeners (EnhancedTouch) and to every
// enabled action.
//
// An action asset is authored data: maps of actions, each action bound to one control path of the
// touch screen. The controls understood:
//   "<Touchscreen>/primaryTouch"           the primary touch as a whole (changes on any event)
//   "<Touchscreen>/primaryTouch/press"     a button, pressed while the finger touches
//   "<Touchscreen>/primaryTouch/position"  a 2D value in pixels (kept after the release)
//   "<Touchscreen>/delta"                  the primary touch's movement in the frame
// The primary touch is finger 0, which the mouse also drives.
//
// Phases, per kind of action:
//   PassThrough  performed on every change of its control; never started or canceled.
//   Button       started and performed when pressed, canceled when released. With the interaction
//                "Press(behavior=2)" (press and release) the release is performed, then canceled.
//   Value        started and performed when the control leaves its default (zero), performed on
//                each change, canceled when it returns to zero. With initialStateCheck a control
//                already away from zero when the action is enabled starts it at the next
//                processing; without, the value at enabling is the baseline.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/scene/WorldSystem.h"

namespace engine {
class World;
}

namespace TolvekCore::InputSystem {

enum class InputActionType : uint8_t { Value, Button, PassThrough };
enum class InputActionPhase : uint8_t { Disabled, Waiting, Started, Performed, Canceled };

// --- Authored form ------------------------------------------------------------------------------

struct InputBindingData {
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("id", id);
    v("path", path);
    v("interactions", interactions);
    v("processors", processors);
    v("groups", groups);
    v("action", action);
    v("isComposite", isComposite);
    v("isPartOfComposite", isPartOfComposite);
  }
};

struct InputActionData {
  std::string name;
  InputActionType type = InputActionType::Value;
  std::string id;
  std::string expectedControlType;
  std::string processors;
  std::string interactions;
  bool initialStateCheck = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("name", name);
    v("type", type);
    v("id", id);
    v("expectedControlType", expectedControlType);
    v("processors", processors);
    v("interactions", interactions);
    v("initialStateCheck", initialStateCheck);
  }
};

struct InputActionMapData {
  std::string name;
  std::string id;
  std::vector<InputActionData> actions;
  std::vector<InputBindingData> bindings;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("name", name);
    v("id", id);
    v("actions", actions);
    v("bindings", bindings);
  }
};

// An action asset file: {"type": "InputActionAsset", "name": ..., "maps": [...]}.
class InputActionAssetData : public engine::DataAsset {
 public:
  std::string name;
  std::vector<InputActionMapData> maps;
  std::vector<std::string> controlSchemes;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("name", name);
    v("maps", maps);
    v("controlSchemes", controlSchemes);
  }
};

// --- Run time -----------------------------------------------------------------------------------

class InputAction;
class InputEventQueue;

// What an action's listeners receive.
struct CallbackContext {
  InputAction* action = nullptr;
  InputActionPhase phase = InputActionPhase::Waiting;
  double time = 0.0;       // the input's time (unscaled seconds since start)
  double startTime = 0.0;  // when the current interaction started
  engine::Vector2 value;

  template <typename T>
  T ReadValue() const;
  bool ReadValueAsButton() const { return value.x >= 0.5f; }
};

template <>
inline engine::Vector2 CallbackContext::ReadValue<engine::Vector2>() const {
  return value;
}
template <>
inline float CallbackContext::ReadValue<float>() const {
  return value.x;
}

// One frame of input as processing delivers it.
struct InputFrame {
  engine::Input input;
  double time = 0.0;
};

enum class TouchControl : uint8_t { PrimaryTouch, Press, Position, Delta };

// A control's value in a frame, and whether the control changed in it.
struct ControlReading {
  engine::Vector2 value;
  bool changed = false;
};

class InputAction {
 public:
  InputAction(const InputActionData& data, const InputBindingData* binding);

  const std::string& name() const { return _data.name; }
  const std::string& id() const { return _data.id; }
  InputActionType type() const { return _data.type; }
  const std::string& expectedControlType() const { return _data.expectedControlType; }
  const InputBindingData& binding() const { return _binding; }
  InputActionPhase phase() const { return _phase; }
  bool enabled() const { return _phase != InputActionPhase::Disabled; }

  void Enable();
  void Disable();
  template <typename T>
  T ReadValue() const {
    CallbackContext c;
    c.value = _value;
    return c.ReadValue<T>();
  }

  engine::Event<const CallbackContext&> started;
  engine::Event<const CallbackContext&> performed;
  engine::Event<const CallbackContext&> canceled;

  // Reads the frame's value of the control, then raises the phases it brings.
  void Sample(const InputFrame& frame);
  void Process(const InputFrame& frame);

 private:
  void Fire(InputActionPhase phase, double time);

  InputActionData _data;
  InputBindingData _binding;
  bool _bound = false;
  TouchControl _control = TouchControl::PrimaryTouch;
  bool _pressAndRelease = false;
  InputActionPhase _phase = InputActionPhase::Disabled;
  bool _checkInitialState = false;
  engine::Vector2 _value;
  engine::Vector2 _previous;
  ControlReading _reading;
  double _startTime = 0.0;
};

class InputActionMap {
 public:
  explicit InputActionMap(const InputActionMapData& data);

  const std::string& name() const { return _name; }
  const std::string& id() const { return _id; }
  bool enabled() const { return _enabled; }
  void Enable();
  void Disable();

  // Null when no action of the map has that name (or identifier).
  InputAction* FindAction(std::string_view nameOrId);
  std::vector<std::unique_ptr<InputAction>>& actions() { return _actions; }
  const std::vector<InputBindingData>& bindings() const { return _bindings; }

  void Sample(const InputFrame& frame);
  void Process(const InputFrame& frame);

 private:
  std::string _name;
  std::string _id;
  bool _enabled = false;
  std::vector<std::unique_ptr<InputAction>> _actions;
  std::vector<InputBindingData> _bindings;
};

class InputActionNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The live form of an action asset: its own maps and actions, built from the authored data, and
// processed with the world's input while it exists.
class InputActionAsset {
 public:
  explicit InputActionAsset(const InputActionAssetData& data);
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return _name; }
  const std::vector<std::string>& controlSchemes() const { return _controlSchemes; }
  std::vector<std::unique_ptr<InputActionMap>>& actionMaps() { return _maps; }

  // A map by name; with throwIfNotFound a missing name fails with InputActionNotFound.
  InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false);
  // "Map/Action" or an action's name or identifier in any map.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
  bool Contains(const InputAction* action) const;
  void Enable();
  void Disable();

  void Process(const InputFrame& frame);

 private:
  std::string _name;
  std::vector<std::string> _controlSchemes;
  std::vector<std::unique_ptr<InputActionMap>> _maps;
  InputEventQueue* _queue = nullptr;  // the queue that processes it while a map is enabled
};

// The finger callbacks, per processed frame: down when a finger touches, move for every frame a
// finger stays down (moving or not), up when it lifts.
struct EnhancedTouch {
  bool enabled = false;
  engine::Event<const engine::Finger&> onFingerDown;
  engine::Event<const engine::Finger&> onFingerMove;
  engine::Event<const engine::Finger&> onFingerUp;
};

// Keeps the world's input of each frame until it is processed.
class InputEventQueue final : public engine::WorldSystem {
 public:
  // Frames kept while nothing processes them; older ones are dropped.
  static constexpr size_t kMaxQueuedFrames = 8;

  // The world's queue, installed on first use.
  static InputEventQueue& Of(engine::World& world);

  void ProcessInput(const engine::Input& input) override;
  // Delivers every queued frame once, oldest first. Listeners may call it again; the inner call
  // finds nothing left to deliver.
  void Update();

  // The frame being delivered, or the last one delivered.
  const engine::Input& Fingers() const { return _current.input; }
  EnhancedTouch& Touch() { return _touch; }

  void AddAsset(InputActionAsset* asset);
  void RemoveAsset(InputActionAsset* asset);

 private:
  InputEventQueue();
  engine::World* _world = nullptr;
  std::vector<InputFrame> _queued;
  InputFrame _current;
  EnhancedTouch _touch;
  std::vector<InputActionAsset*> _assets;
};

}  // namespace TolvekCore::InputSystem

template <>
struct engine::EnumNames<TolvekCore::InputSystem::InputActionType> {
  using T = TolvekCore::InputSystem::InputActionType;
  static constexpr EnumName<T> values[] = {
      {T::Value, "Value"}, {T::Button, "Button"}, {T::PassThrough, "PassThrough"}};
};
