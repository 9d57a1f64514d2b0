/*
 * Mixes camera poses over time: Start freezes the pose being left, and Apply blends it towards the
 * live target by Progress, returning the target unchanged once the time is up.
 */
#include "engine/render/CameraPose.h"

namespace engine {

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
  return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
          Mathf::Lerp(a.fieldOfView, b.fieldOfView, t),
          Mathf::Lerp(a.noiseAmplitude, b.noiseAmplitude, t)};
}

void CameraBlend::Start(const CameraPose& from, float seconds, BlendCurve curve) {
  _from = from;
  _duration = seconds;
  _elapsed = 0.0f;
  _curve = curve;
}

float CameraBlend::Progress() const {
  // A blend of 0 seconds ends here, before the division.
  if (!Active()) return 1.0f;
  float t = _elapsed / _duration;
  return _curve == BlendCurve::Linear ? t : Mathf::SmoothStep(0.0f, 1.0f, t);
}

CameraPose CameraBlend::Apply(const CameraPose& to) const {
  return Active() ? CameraPose::Lerp(_from, to, Progress()) : to;
}

}  // namespace engine
