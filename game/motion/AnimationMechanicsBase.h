#pragma once
// Looping keyframe animation of one vector of a transform (local position, rotation or scale):
// the steps play in order, each after its delay, and the first follows the last for as long as
// the mechanic runs.
#include <vector>

#include "engine/math/EaseNames.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/motion/EaseHelper.h"
#include "game/motion/MechanicBase.h"

namespace TolvekCore::CoreMechanics::AnimationMechanics {

struct AnimationStepData {
  engine::Vector3 localTarget;
  float duration = 0.0f;  // seconds
  float delay = 0.0f;     // seconds waited before the step moves
  CoreEaseType coreEase = CoreEaseType::Linear;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("localTarget", localTarget);
    v("duration", duration);
    v("delay", delay);
    v("coreEase", coreEase);
  }
};

class AnimationMechanicsBase : public MechanicBase {
 public:
  // Authored. An empty list leaves the animation idle once started.
  std::vector<AnimationStepData> animationStepDataList;
  // Authored; the mechanic's own object when left empty.
  engine::Handle<engine::GameObject> target;

  template <typename Visitor>
  void Fields(Visitor& v) {
    MechanicBase::Fields(v);
    v("animationStepDataList", animationStepDataList);
    v("target", target);
  }

  engine::Transform* Target() const { return target ? &target->GetTransform() : nullptr; }

  // The default target is assigned before the base creation step, which may already initialise
  // the animation (init type Awake) and so read the target.
  void Awake() override;

 protected:
  void MInit() override;
  void MBegin() override {}
  void MStop() override {}
  void MPause() override {}
  void MContinue() override {}
  // Applies the value for the current timer, then advances it: the last tick of a step stops
  // short of its target, and the next step starts exactly from that target.
  void MTick(float timeDelta) override;
  // Moves on to the next step, from the finished step's target.
  virtual void SetValues();

  // The animated vector as it is now, and how a computed one is applied.
  virtual engine::Vector3 StartValue(const engine::Transform& animated) const = 0;
  virtual void Apply(engine::Transform& animated, engine::Vector3 value) const = 0;

 private:
  AnimationStepData _currentStepData;
  float _timer = 0.0f;
  int _currentIndex = 0;
  float _currentDelay = 0.0f;
  engine::Vector3 _prevVector;
};

}  // namespace TolvekCore::CoreMechanics::AnimationMechanics
