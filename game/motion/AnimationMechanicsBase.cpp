/*
 * Plays the steps in a loop: MInit captures the start vector and loads a step, MTick waits out its
 * delay and then eases from _prevVector to its target, and SetValues loads the next one. The
 * current step is a copy, so a change to the list shows only when a step is loaded.
 */
#include "game/motion/AnimationMechanicsBase.h"

#include "engine/math/Mathf.h"

namespace TolvekCore::CoreMechanics::AnimationMechanics {

void AnimationMechanicsBase::Awake() {
  if (!target) target = &GetGameObject();
  MechanicBase::Awake();
}

void AnimationMechanicsBase::MInit() {
  const engine::Transform* animated = Target();
  if (animationStepDataList.empty() || !animated) return;
  _prevVector = StartValue(*animated);
  _currentStepData = animationStepDataList[static_cast<size_t>(_currentIndex)];
  _currentDelay = _currentStepData.delay;
}

void AnimationMechanicsBase::MTick(float timeDelta) {
  engine::Transform* animated = Target();
  if (animationStepDataList.empty() || !animated) return;
  if (_currentDelay > 0.0f) {
    _currentDelay -= timeDelta;
    // The tick that uses up the delay moves nothing: with a delay of 0.05 and ticks of 0.03, two
    // ticks wait and the third starts the motion.
    return;
  }
  const AnimationStepData& step = _currentStepData;
  // A step of no duration is done at once rather than NaN.
  const float e =
      step.duration > 0.0f
          ? engine::Mathf::Clamp01(EaseHelper::Evaluate(_timer, step.duration, step.coreEase))
          : 1.0f;
  Apply(*animated, _prevVector + (step.localTarget - _prevVector) * e);
  _timer += timeDelta;
  if (_timer >= step.duration) {
    _timer = 0.0f;
    SetValues();
  }
}

void AnimationMechanicsBase::SetValues() {
  const int count = static_cast<int>(animationStepDataList.size());
  // Three steps run 0, 1, 2, 0. A single step reloads itself with start equal to target, so the
  // object holds still after the first pass.
  _currentIndex = _currentIndex + 1 < count ? _currentIndex + 1 : 0;
  _prevVector = _currentStepData.localTarget;
  _currentStepData = animationStepDataList[static_cast<size_t>(_currentIndex)];
  _currentDelay = _currentStepData.delay;
}

}  // namespace TolvekCore::CoreMechanics::AnimationMechanics
