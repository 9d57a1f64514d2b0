#pragma once
// The components that drive a self-managed mechanic from one kind of engine tick.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace TolvekCore::CoreMechanics {

class MechanicBase;

class MechanicUpdaterBase : public engine::Component {
 public:
  // Binds the updater to its mechanic; later calls are ignored.
  void Init(MechanicBase& mechanicBase);
  // Forwards to the bound mechanic; nothing before binding or once the mechanic is gone.
  void Tick(float timeDelta);

 private:
  engine::Handle<MechanicBase> myMechanic;
  bool _isInitialized = false;
};

// Each frame, with the frame's scaled delta time.
class MechanicNormalUpdater final : public MechanicUpdaterBase {
 public:
  void Update() override;
};

// Each physics step, with the fixed step length.
class MechanicFixedUpdater final : public MechanicUpdaterBase {
 public:
  void FixedUpdate() override;
};

// After all frame ticks, with the frame's scaled delta time.
class MechanicLateUpdater final : public MechanicUpdaterBase {
 public:
  void LateUpdate() override;
};

}  // namespace TolvekCore::CoreMechanics
