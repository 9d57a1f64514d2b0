#pragma once
// The ease curves of the motion mechanics, by authored ease type. The curves themselves are the
// engine's; this names them the way the mechanics and their callers know them.
#include "engine/math/Easing.h"

namespace TolvekCore::CoreMechanics {

// Same members and values as the engine's ease types, which authored data stores as integers.
using CoreEaseType = engine::EaseType;

class EaseHelper {
  template <CoreEaseType type>
  static float Curve(float time, float duration) {
    return Evaluate(time, duration, type);
  }

 public:
  using EaseFunction = float (*)(float time, float duration);

  static constexpr float defaultEaseOvershootOrAmplitude =
      engine::Easing::DefaultOvershootOrAmplitude;
  static constexpr float defaultEasePeriod = engine::Easing::DefaultPeriod;

  // Throws std::out_of_range for a value outside CoreEaseType.
  static float Evaluate(float time, float duration, CoreEaseType easeType) {
    return engine::Easing::Evaluate(easeType, time, duration, defaultEaseOvershootOrAmplitude,
                                    defaultEasePeriod);
  }

  static float WeightedEase(float overshootOrAmplitude, float period, int stepIndex,
                            float stepDuration, float dir, float res) {
    return engine::Easing::WeightedEase(overshootOrAmplitude, period, stepIndex, stepDuration, dir,
                                        res);
  }

  static constexpr EaseFunction EaseLiner = &Curve<CoreEaseType::Linear>;
  static constexpr EaseFunction EaseInSine = &Curve<CoreEaseType::InSine>;
  static constexpr EaseFunction EaseOutSine = &Curve<CoreEaseType::OutSine>;
  static constexpr EaseFunction EaseInOutSine = &Curve<CoreEaseType::InOutSine>;
  static constexpr EaseFunction EaseInQuad = &Curve<CoreEaseType::InQuad>;
  static constexpr EaseFunction EaseOutQuad = &Curve<CoreEaseType::OutQuad>;
  static constexpr EaseFunction EaseInOutQuad = &Curve<CoreEaseType::InOutQuad>;
  static constexpr EaseFunction EaseInCubic = &Curve<CoreEaseType::InCubic>;
  static constexpr EaseFunction EaseOutCubic = &Curve<CoreEaseType::OutCubic>;
  static constexpr EaseFunction EaseInOutCubic = &Curve<CoreEaseType::InOutCubic>;
  static constexpr EaseFunction EaseInQuart = &Curve<CoreEaseType::InQuart>;
  static constexpr EaseFunction EaseOutQuart = &Curve<CoreEaseType::OutQuart>;
  static constexpr EaseFunction EaseInOutQuart = &Curve<CoreEaseType::InOutQuart>;
  static constexpr EaseFunction EaseInQuint = &Curve<CoreEaseType::InQuint>;
  static constexpr EaseFunction EaseOutQuint = &Curve<CoreEaseType::OutQuint>;
  static constexpr EaseFunction EaseInOutQuint = &Curve<CoreEaseType::InOutQuint>;
  static constexpr EaseFunction EaseInExpo = &Curve<CoreEaseType::InExpo>;
  static constexpr EaseFunction EaseOutExpo = &Curve<CoreEaseType::OutExpo>;
  static constexpr EaseFunction EaseInOutExpo = &Curve<CoreEaseType::InOutExpo>;
  static constexpr EaseFunction EaseInCirc = &Curve<CoreEaseType::InCirc>;
  static constexpr EaseFunction EaseOutCirc = &Curve<CoreEaseType::OutCirc>;
  static constexpr EaseFunction EaseInOutCirc = &Curve<CoreEaseType::InOutCirc>;
  static constexpr EaseFunction EaseInElastic = &Curve<CoreEaseType::InElastic>;
  static constexpr EaseFunction EaseOutElastic = &Curve<CoreEaseType::OutElastic>;
  static constexpr EaseFunction EaseInOutElastic = &Curve<CoreEaseType::InOutElastic>;
  static constexpr EaseFunction EaseInBack = &Curve<CoreEaseType::InBack>;
  static constexpr EaseFunction EaseOutBack = &Curve<CoreEaseType::OutBack>;
  static constexpr EaseFunction EaseInOutBack = &Curve<CoreEaseType::InOutBack>;
  static constexpr EaseFunction EaseInBounce = &Curve<CoreEaseType::InBounce>;
  static constexpr EaseFunction EaseOutBounce = &Curve<CoreEaseType::OutBounce>;
  static constexpr EaseFunction EaseInOutBounce = &Curve<CoreEaseType::InOutBounce>;
  // The flash curves do not end at 1: with the default step count of 1.70158 a flash rises to 1
  // and falls back to 0.29842 at time = duration. Effects tuned on them rely on that.
  static constexpr EaseFunction EaseFlash = &Curve<CoreEaseType::Flash>;
  static constexpr EaseFunction EaseInFlash = &Curve<CoreEaseType::InFlash>;
  static constexpr EaseFunction EaseOutFlash = &Curve<CoreEaseType::OutFlash>;
  static constexpr EaseFunction EaseInOutFlash = &Curve<CoreEaseType::InOutFlash>;
  static constexpr EaseFunction DefaultEase = &Curve<CoreEaseType::Default>;
};

}  // namespace TolvekCore::CoreMechanics
