/*
 * Computes eased progress from a time and a duration for a chosen curve, nominally from 0 to 1,
 * though some curves overshoot and flashes swing back and forth. Evaluate widens its floats to
 * double, Curve picks the formula, and the result is narrowed to float. Flashes also pass through
 * WeightedEase, which fades or grows their strokes. Nothing is stored between calls.
 */
#include "engine/math/Easing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine::Easing {
namespace {

constexpr double piOver2 = 1.57079632679489661923;
constexpr double pi = 3.14159265358979323846;
// The elastic curves' full turn is the single-precision one, as authored curves were tuned on it.
constexpr double twoPiF = static_cast<double>(6.2831855f);

// Bounce breakpoints in single precision: n / 2.75.
constexpr double bounce1 = static_cast<double>(0.36363637f);     // 1 / 2.75
constexpr double bounce2 = static_cast<double>(0.72727275f);     // 2 / 2.75
constexpr double bounce25 = static_cast<double>(0.90909094f);    // 2.5 / 2.75
constexpr double bounce15 = static_cast<double>(0.54545456f);    // 1.5 / 2.75
constexpr double bounce225 = static_cast<double>(0.8181818f);    // 2.25 / 2.75
constexpr double bounce2625 = static_cast<double>(0.95454544f);  // 2.625 / 2.75

// Four parabolas with the same steepness, 7.5625 being 2.75 squared. The first reaches 1 at 1 /
// 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 and meet at 1 at the breakpoints.
double OutBounce(double time, double duration) {
  double t = time / duration;
  if (t < bounce1) return 7.5625 * t * t;
  if (t < bounce2) {
    t -= bounce15;
    return 7.5625 * t * t + 0.75;
  }
  if (t < bounce25) {
    t -= bounce225;
    return 7.5625 * t * t + 0.9375;
  }
  t -= bounce2625;
  return 7.5625 * t * t + 0.984375;
}

// OutBounce played backwards and upside down: at time 0 it takes 1 minus the end value.
double InBounce(double time, double duration) {
  return 1.0 - OutBounce(duration - time, duration);
}

double InOutBounce(double time, double duration) {
  if (time < duration * 0.5) return 0.5 * InBounce(time * 2.0, duration);
  return 0.5 * OutBounce(time * 2.0 - duration, duration) + 0.5;
}

// Amplitude a and phase shift s of the elastic curves for period p.
struct ElasticShape {
  double a;
  double s;
};
ElasticShape Elastic(double amplitude, double p) {
  // Below 1 the arcsine's argument would exceed 1 and give NaN, so the amplitude is raised to 1,
  // where the shift is a quarter period.
  if (amplitude < 1.0) return {1.0, p / 4.0};
  // The shift makes amplitude times sine equal 1 in size where the decay factor is 1, so the wave
  // joins the curve's end there without a step.
  return {amplitude, p / twoPiF * std::asin(1.0 / amplitude)};
}

double InElastic(double time, double duration, double amplitude, double period) {
  // The decay factor is 2 to the power -10 at time 0, not zero, so the start is returned as
  // exactly 0.
  if (time == 0.0) return 0.0;
  double t = time / duration;
  if (t == 1.0) return 1.0;
  double p = period == 0.0 ? duration * 0.3 : period;
  ElasticShape e = Elastic(amplitude, p);
  t -= 1.0;
  return -(e.a * std::pow(2.0, 10.0 * t) * std::sin((t * duration - e.s) * twoPiF / p));
}

double OutElastic(double time, double duration, double amplitude, double period) {
  if (time == 0.0) return 0.0;
  double t = time / duration;
  if (t == 1.0) return 1.0;
  double p = period == 0.0 ? duration * 0.3 : period;
  ElasticShape e = Elastic(amplitude, p);
  return e.a * std::pow(2.0, -10.0 * t) * std::sin((t * duration - e.s) * twoPiF / p) + 1.0;
}

double InOutElastic(double time, double duration, double amplitude, double period) {
  if (time == 0.0) return 0.0;
  double u = time / (duration * 0.5);
  if (u == 2.0) return 1.0;
  // The default period is 1.5 times that of the one-way curves: 0.9 instead of 0.6 for a duration
  // of 2.
  double p = period == 0.0 ? duration * (0.3 * 1.5) : period;
  ElasticShape e = Elastic(amplitude, p);
  double c = u - 1.0;
  double wave = std::sin((c * duration - e.s) * twoPiF / p);
  if (u < 1.0) return -0.5 * (e.a * std::pow(2.0, 10.0 * c) * wave);
  return e.a * std::pow(2.0, -10.0 * c) * wave * 0.5 + 1.0;
}

enum class FlashShape { Flat, In, Out, InOut };

double Stroke(FlashShape shape, double r) {
  switch (shape) {
    case FlashShape::Flat:
      return r;
    case FlashShape::In:
      return r * r;
    case FlashShape::Out:
      return -r * (r - 2.0);
    case FlashShape::InOut:
      // Here r runs from 0 to 2, and both halves meet at 0.5 when r is 1.
      return r < 1.0 ? 0.5 * r * r : -0.5 * ((r - 1.0) * (r - 3.0) - 1.0);
  }
  return r;
}

// A flash is `steps` back-and-forth strokes; each stroke is eased by `shape`.
double Flash(FlashShape shape, double time, double duration, double steps, double weighting) {
  // Strokes count from 1. With 4 steps, duration 1 and time 0.3, ceil(1.2) gives stroke 2, an even
  // one, which runs backwards.
  int stepIndex = Mathf::SaturatingCast(std::ceil(time / duration * steps));
  double stepDuration = duration / steps;
  double dir = stepIndex % 2 != 0 ? 1.0 : -1.0;
  double local = time - stepDuration * (stepIndex - 1);
  // Shifts a backward stroke's local time to run from minus its length up to 0, so dir * local
  // falls: in that example 0.05 becomes -0.2 and r is 0.8.
  if (dir < 0.0) local -= stepDuration;
  double strokeLength = shape == FlashShape::InOut ? stepDuration * 0.5 : stepDuration;
  double res = Stroke(shape, dir * local / strokeLength);
  return WeightedEase(static_cast<float>(steps), static_cast<float>(weighting), stepIndex,
                      static_cast<float>(stepDuration), static_cast<float>(dir),
                      static_cast<float>(res));
}

// The shape parameters change meaning with the type: `a` is the amplitude of elastic curves, the
// overshoot of back curves and the step count of flashes; `period` is the elastic period or the
// flash weighting. Time is not clamped and must stay within 0 to duration: past it, InCirc takes
// the root of a negative number.
double Curve(EaseType type, double time, double duration, double a, double period) {
  const double t = time / duration;
  // Counts 0 to 2 over the duration, so the in-out curves switch halves at 1.
  const double u = time / (duration * 0.5);
  switch (type) {
    case EaseType::Linear:
      return t;
    case EaseType::InSine:
      return 1.0 - std::cos(t * piOver2);
    case EaseType::OutSine:
      return std::sin(t * piOver2);
    case EaseType::InOutSine:
      return -0.5 * (std::cos(pi * t) - 1.0);
    case EaseType::InQuad:
      return t * t;
    case EaseType::OutQuad:
    case EaseType::Default:
      return -t * (t - 2.0);
    case EaseType::InOutQuad: {
      if (u < 1.0) return 0.5 * u * u;
      double v = u - 1.0;
      return -0.5 * (v * (v - 2.0) - 1.0);
    }
    case EaseType::InCubic:
      return t * t * t;
    case EaseType::OutCubic:
      return std::pow(t - 1.0, 3.0) + 1.0;
    case EaseType::InOutCubic:
      return u < 1.0 ? 0.5 * u * u * u : 0.5 * (std::pow(u - 2.0, 3.0) + 2.0);
    case EaseType::InQuart:
      return std::pow(t, 4.0);
    case EaseType::OutQuart:
      return -(std::pow(t - 1.0, 4.0) - 1.0);
    case EaseType::InOutQuart:
      return u < 1.0 ? 0.5 * std::pow(u, 4.0) : -0.5 * (std::pow(u - 2.0, 4.0) - 2.0);
    case EaseType::InQuint:
      return std::pow(t, 5.0);
    case EaseType::OutQuint:
      return std::pow(t - 1.0, 5.0) + 1.0;
    case EaseType::InOutQuint:
      return u < 1.0 ? 0.5 * std::pow(u, 5.0) : 0.5 * (std::pow(u - 2.0, 5.0) + 2.0);
    case EaseType::InExpo:
      return time == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
    case EaseType::OutExpo:
      return time == duration ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case EaseType::InOutExpo:
      if (time == 0.0) return 0.0;
      if (time == duration) return 1.0;
      if (u < 1.0) return 0.5 * std::pow(2.0, 10.0 * (u - 1.0));
      return 0.5 * (2.0 - std::pow(2.0, -10.0 * (u - 1.0)));
    case EaseType::InCirc:
      return -(std::sqrt(1.0 - t * t) - 1.0);
    case EaseType::OutCirc:
      return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case EaseType::InOutCirc:
      if (u < 1.0) return -0.5 * (std::sqrt(1.0 - u * u) - 1.0);
      return 0.5 * (std::sqrt(1.0 - (u - 2.0) * (u - 2.0)) + 1.0);
    case EaseType::InElastic:
      return InElastic(time, duration, a, period);
    case EaseType::OutElastic:
      return OutElastic(time, duration, a, period);
    case EaseType::InOutElastic:
      return InOutElastic(time, duration, a, period);
    case EaseType::InBack:
      // With a positive `a` the bracket is negative for small t, which pulls the curve below 0:
      // for a of 1.5 and t of 0.5 the result is 0.25 * -0.25.
      return t * t * ((a + 1.0) * t - a);
    case EaseType::OutBack: {
      double v = t - 1.0;
      return v * v * ((a + 1.0) * v + a) + 1.0;
    }
    case EaseType::InOutBack: {
      double b = a * 1.525;
      if (u < 1.0) return 0.5 * (u * u * ((b + 1.0) * u - b));
      double w = u - 2.0;
      return 0.5 * (w * w * ((b + 1.0) * w + b) + 2.0);
    }
    case EaseType::InBounce:
      return InBounce(time, duration);
    case EaseType::OutBounce:
      return OutBounce(time, duration);
    case EaseType::InOutBounce:
      return InOutBounce(time, duration);
    case EaseType::Flash:
      return Flash(FlashShape::Flat, time, duration, a, period);
    case EaseType::InFlash:
      return Flash(FlashShape::In, time, duration, a, period);
    case EaseType::OutFlash:
      return Flash(FlashShape::Out, time, duration, a, period);
    case EaseType::InOutFlash:
      return Flash(FlashShape::InOut, time, duration, a, period);
  }
  throw std::out_of_range("unknown ease type " + std::to_string(static_cast<int>(type)));
}

}  // namespace

float Evaluate(EaseType type, float time, float duration, float overshootOrAmplitude,
               float period) {
  return static_cast<float>(Curve(type, time, duration, overshootOrAmplitude, period));
}

float WeightedEase(float overshootOrAmplitude, float period, int stepIndex, float /*stepDuration*/,
                   float dir, float res) {
  const double amp = overshootOrAmplitude;
  double weighting = period;
  const int n = Mathf::SaturatingCast(amp);
  // Puts neighboring strokes on one scale: with 4 steps strokes 1 and 2 both count as 2, with 3
  // steps strokes 2 and 3 both count as 3.
  if ((dir > 0.0f && n % 2 == 0) || (dir < 0.0f && n % 2 != 0)) ++stepIndex;
  double easedRes = 0.0;
  double finalDecimals = 0.0;
  // A positive weighting scales res down as the index rises, a negative one scales it up, and 0
  // leaves it as it came in. With 4 steps, weighting 1, index 2 and res 0.8, easedRes is (4 - 2) *
  // 0.8 / 4 = 0.4, which is also the result.
  if (weighting > 0.0) {
    double whole = std::trunc(amp);
    double frac = amp - whole;
    if (std::fmod(whole, 2.0) > 0.0) frac = 1.0 - frac;
    finalDecimals = frac * stepIndex / amp;
    easedRes = (amp - stepIndex) * res / amp;
  } else if (weighting < 0.0) {
    weighting = -weighting;
    easedRes = stepIndex * res / amp;
  }
  return static_cast<float>(std::min(res + (easedRes - res) * weighting + finalDecimals, 1.0));
}

}  // namespace engine::Easing
