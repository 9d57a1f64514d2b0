#pragma once
// The base of every behaviour attached to a scene object.
//
// Lifecycle, driven by the world:
//   Awake      once, when the component first exists on an active object (parent before children)
//   OnEnable   each time it becomes enabled on an active object
//   Start      once, before its first tick
//   FixedUpdate, Update, LateUpdate   physics-step, frame and late ticks
//   OnDisable  each time it stops being enabled on an active object
//   OnDestroy  once, at the end of the frame in which its destruction was asked
// The tick hooks are called only for component types that override them, so a component that
// does not tick costs nothing per frame. They must be public in the overriding class, since the
// world checks at compile time which ones a type overrides.
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;
struct Collision;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _enableDelivered; }

  template <typename T>
  T* GetComponent() const;

  // Runs the routine's first step now; later steps follow the frame loop. The routine stops when
  // this component's object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics callbacks, delivered after the physics step that produced them.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Application notices, sent to every active and enabled component.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  enum TickList : uint8_t { kFixedTick = 0, kFrameTick = 1, kLateTick = 2, kTickListCount = 3 };

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableDelivered = false;
  bool _destroyRequested = false;
  bool _hasRoutines = false;
  uint8_t _tickMask = 0;
  int32_t _tickIndex[kTickListCount] = {-1, -1, -1};
};

}  // namespace engine
