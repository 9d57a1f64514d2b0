/*
 * Keeps one persistent manager and a map from scene object id to mechanic. Create returns the
 * current instance or builds one, and both it and Awake claim the instance through BecomeInstance,
 * which also carries the object across scene loads.
 */
#include "game/motion/CoreMechanicsManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/motion/MechanicBase.h"

namespace TolvekCore::CoreMechanics {

engine::Handle<CoreMechanicsManager> CoreMechanicsManager::_instance;

CoreMechanicsManager& CoreMechanicsManager::Create() {
  if (CoreMechanicsManager* existing = Instance()) return *existing;
  engine::GameObject* object = engine::World::Current().CreateObject("CoreMechanicsManager");
  auto* manager = object->AddComponent<CoreMechanicsManager>();
  manager->BecomeInstance();
  return *manager;
}

void CoreMechanicsManager::Awake() {
  // A later manager removes its whole object. One that Create has already made the instance passes
  // this test and claims the place again.
  if (_instance && _instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  BecomeInstance();
}

void CoreMechanicsManager::BecomeInstance() {
  _instance = this;
  GetWorld().DontDestroyOnLoad(&GetGameObject());
}

void CoreMechanicsManager::AddMechanic(MechanicBase& mechanic) {
  // try_emplace keeps the first mechanic registered for an object; removal and lookup go by the
  // object's id alone.
  _mechanicBaseDict.try_emplace(mechanic.GetGameObject().GetInstanceID(), &mechanic);
}

void CoreMechanicsManager::RemoveMechanic(MechanicBase& mechanic) {
  _mechanicBaseDict.erase(mechanic.GetGameObject().GetInstanceID());
}

bool CoreMechanicsManager::Contains(const MechanicBase& mechanic) const {
  return _mechanicBaseDict.count(mechanic.GetGameObject().GetInstanceID()) != 0;
}

}  // namespace TolvekCore::CoreMechanics
