#pragma once
// Ease curves: elapsed time to an eased fraction. Penner's curves (sine to bounce, each in, out and
// in-out), a stepped flash family and a default curve. Each curve is 0 at time 0 and 1 at
// time = duration, except the flash family, which ends where its last step leaves it.
//
// The arithmetic runs in double and the result is narrowed to float, so every caller (the tween
// engine and the game's own mechanics) sees the same values bit for bit. Time is not clamped:
// outside [0, duration] the formulas extrapolate. A duration of 0 is not guarded (IEEE results).

namespace engine {

// The values are stable: authored data stores them as integers.
enum class EaseType : int {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  InCubic = 7,
  OutCubic = 8,
  InOutCubic = 9,
  InQuart = 10,
  OutQuart = 11,
  InOutQuart = 12,
  InQuint = 13,
  OutQuint = 14,
  InOutQuint = 15,
  InExpo = 16,
  OutExpo = 17,
  InOutExpo = 18,
  InCirc = 19,
  OutCirc = 20,
  InOutCirc = 21,
  InElastic = 22,
  OutElastic = 23,
  InOutElastic = 24,
  InBack = 25,
  OutBack = 26,
  InOutBack = 27,
  InBounce = 28,
  OutBounce = 29,
  InOutBounce = 30,
  Flash = 31,
  InFlash = 32,
  OutFlash = 33,
  InOutFlash = 34,
  Default = 35,  // the OutQuad curve
};
inline constexpr int EaseTypeCount = 36;

namespace Easing {

// The overshoot of the back curves, the amplitude of the elastic curves and the step count of the
// flash curves.
inline constexpr float DefaultOvershootOrAmplitude = 1.70158f;
// The period of the elastic curves (0: derived from the duration) and the weighting of the flash
// curves (0: unweighted).
inline constexpr float DefaultPeriod = 0.0f;

constexpr bool IsValid(EaseType type) {
  return static_cast<int>(type) >= 0 && static_cast<int>(type) < EaseTypeCount;
}

// The eased fraction of `type` at `time` of `duration`. Throws std::out_of_range for a value
// outside the enumeration (a corrupt authored value must not pass silently as some curve).
float Evaluate(EaseType type, float time, float duration,
               float overshootOrAmplitude = DefaultOvershootOrAmplitude,
               float period = DefaultPeriod);

// The last step of the flash curves: weights the step's result `res` by its index. `stepDuration`
// is part of the signature the flash curves share but does not enter the result.
float WeightedEase(float overshootOrAmplitude, float period, int stepIndex, float stepDuration,
                   float dir, float res);

}  // namespace Easing
}  // namespace engine
