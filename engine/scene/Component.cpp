/*
 * Reaches the transform and world through the owning game object, and passes enabling and routines
 * on to that world. Routines are filed under the component's instance ID, by which StopAllRoutines
 * finds them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
  return _gameObject->GetTransform();
}

World& Component::GetWorld() const {
  return _gameObject->GetWorld();
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does not repeat the world's enable or disable work.
  if (_enabled == enabled) return;
  _enabled = enabled;
  World& world = GetWorld();
  if (enabled) {
    world.AwakenAndEnable(*this);
  } else {
    world.Disable(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Refused starts are logged and return an empty handle. The component's own enabled flag is not
  // consulted.
  if (!_gameObject->ActiveInHierarchy() || _destroyRequested) {
    Log::Error("Routine",
               "cannot start a routine on inactive object '" + _gameObject->Name() + "'");
    return {};
  }
  // Lets StopAllRoutines skip the world's routines for components that never started one.
  _hasRoutines = true;
  return GetWorld().Routines().Start(static_cast<uint64_t>(GetInstanceID()), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (_hasRoutines) GetWorld().Routines().StopOwner(static_cast<uint64_t>(GetInstanceID()));
}

}  // namespace engine
