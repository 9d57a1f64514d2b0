#pragma once
// The base of every manager. The manager constructor runs the phases of each pass in order:
// Construct on each manager as soon as it exists, then StartInitialization on all of them, then
// EndInitialization on all of them. Once both passes are done and every binding asset has bound
// its events, AfterEventsBound runs on each manager in creation order (the game manager raises
// its initialised event there); ManagerStart runs before the constructor's first tick.
#include "engine/scene/Component.h"
#include "game/core/Singleton.h"

namespace TolvekCore::Managers {

class ManagerBase : public engine::Component {
 public:
  virtual void Construct() {}
  virtual void StartInitialization() {}
  virtual void ManagerStart() {}
  virtual void EndInitialization() {}
  virtual void AfterEventsBound() {}

 protected:
  // Re-resolves the registry's entry for T to the object that exists now.
  template <typename T>
  void MakeSingleton() {
    Helpers::Singleton::Remove<T>();
    (void)Helpers::Singleton::Get<T>();
  }
};

}  // namespace TolvekCore::Managers
