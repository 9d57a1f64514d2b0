#pragma once
// A mechanic that moves one target transform with an ease curve.
#include "engine/math/EaseNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/motion/EaseHelper.h"
#include "game/motion/MechanicBase.h"

namespace TolvekCore::CoreMechanics {

class StandardMechanicBase : public MechanicBase {
 public:
  // Authored; the mechanic's own object when left empty.
  engine::Handle<engine::GameObject> target;
  CoreEaseType coreEaseType = CoreEaseType::Linear;

  template <typename Visitor>
  void Fields(Visitor& v) {
    MechanicBase::Fields(v);
    v("target", target);
    v("coreEaseType", coreEaseType);
  }

  // Null once the target object is gone.
  engine::Transform* Target() const { return target ? &target->GetTransform() : nullptr; }

  // The default target is assigned before the base creation step, which may already initialise
  // the mechanic (init type Awake) and so read the target.
  void Awake() override;

 protected:
  void MInit() override {}
  void MBegin() override {}
  void MStop() override {}
  void MPause() override {}
  void MContinue() override {}
  void MTick(float /*timeDelta*/) override {}
};

}  // namespace TolvekCore::CoreMechanics
