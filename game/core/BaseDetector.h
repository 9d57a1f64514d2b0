#pragma once
// Trigger detectors: when a collider enters or leaves the trigger volume on this object, the game
// component behind it is looked up in the object registry under T, and anything not registered
// under T is ignored. Two kinds, which differ in whose object names the component:
// - TolvekCore::Helpers::DetectionHelper::BaseDetector<T>: the collider's own object; overridable
//   TriggerEnter / TriggerExit.
// - TolvekGame::Utility::BaseDetector<T>: the object of the collider's attached rigid body
//   (colliders without one are ignored); event lists TriggerEnter / TriggerExit.
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/TolvekObjectHelper.h"

namespace TolvekCore::Helpers::DetectionHelper {

template <typename T>
class BaseDetector : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (T* found = Find(other)) TriggerEnter(*found);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (T* found = Find(other)) TriggerExit(*found);
  }

 protected:
  virtual void TriggerEnter(T& /*target*/) {}
  virtual void TriggerExit(T& /*target*/) {}

 private:
  static T* Find(engine::Collider& other) {
    T* found = nullptr;
    TolvekObjectHelper::TryToGetObj<T>(other.GetGameObject().GetInstanceID(), found);
    return found;
  }
};

}  // namespace TolvekCore::Helpers::DetectionHelper

namespace TolvekGame::Utility {

template <typename T>
class BaseDetector : public engine::Component {
 public:
  engine::Event<T&> TriggerEnter;
  engine::Event<T&> TriggerExit;

  void OnTriggerEnter(engine::Collider& other) override {
    if (T* found = Find(other)) TriggerEnter.Invoke(*found);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (T* found = Find(other)) TriggerExit.Invoke(*found);
  }

 private:
  static T* Find(engine::Collider& other) {
    engine::RigidBody* body = other.AttachedRigidBody();
    if (!body) return nullptr;
    T* found = nullptr;
    TolvekCore::Helpers::TolvekObjectHelper::TryToGetObj<T>(body->GetGameObject().GetInstanceID(),
                                                            found);
    return found;
  }
};

}  // namespace TolvekGame::Utility
