#pragma once
// Where a virtual camera wants the real camera, and the blend from one such pose to another.
#include "engine/core/EnumNames.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct CameraPose {
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 60.0f;
  float noiseAmplitude = 0.0f;

  static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

enum class BlendCurve { Linear, EaseInOut };

template <>
struct EnumNames<BlendCurve> {
  static constexpr EnumName<BlendCurve> values[] = {{BlendCurve::Linear, "Linear"},
                                                    {BlendCurve::EaseInOut, "EaseInOut"}};
};

// Blends from a pose frozen when the blend began towards a live pose.
class CameraBlend {
 public:
  void Start(const CameraPose& from, float seconds, BlendCurve curve);
  void Advance(float seconds) { _elapsed += seconds; }
  bool Active() const { return _elapsed < _duration; }
  // The pose `t` of the way from the start towards `to`.
  CameraPose Apply(const CameraPose& to) const;
  float Progress() const;

 private:
  CameraPose _from;
  float _duration = 0.0f;
  float _elapsed = 0.0f;
  BlendCurve _curve = BlendCurve::EaseInOut;
};

}  // namespace engine
