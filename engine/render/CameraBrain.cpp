/*
 * Drives the real camera from the virtual cameras of its own world. Each late tick picks the live
 * one, starts or advances a blend, and writes the resulting pose plus shake to the transform and
 * field of view. With no live camera nothing is written, and the last pose and any requested cut
 * are kept.
 */
#include "engine/render/CameraBrain.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// A smooth wobble that never repeats exactly, the same on every run.
Vector3 Noise(double time) {
  auto wave = [&](double a, double b) {
    // The weights add up to 1, so each axis stays within -1 and 1; an amplitude of 2 moves the
    // camera at most 0.1 units per axis.
    return static_cast<float>(std::sin(time * a) * 0.6 + std::sin(time * b + 1.3) * 0.4);
  };
  return {wave(37.0, 23.0), wave(41.0, 29.0), wave(31.0, 17.0)};
}

constexpr float kNoiseDistancePerAmplitude = 0.05f;

}  // namespace

VirtualCamera* CameraBrain::ChooseLive() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : VirtualCamera::Enabled()) {
    if (&v->GetWorld() != &GetWorld() || v->InRig()) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->EnableOrder() > best->EnableOrder())) {
      best = v;
    }
  }
  return best;
}

void CameraBrain::LateUpdate() {
  VirtualCamera* live = ChooseLive();
  if (!live) return;
  float dt = GetWorld().GetClock().DeltaTime();
  if (live != _live.Get()) {
    if (_hasPose && !_cutPending && defaultBlendTime > 0.0f) {
      // Starting from the pose last shown, even one in mid-blend, avoids a jump when the live
      // camera changes again.
      _blend.Start(_pose, defaultBlendTime, blendCurve);
    } else {
      _blend = CameraBlend{};
    }
    _live = live;
  } else {
    _blend.Advance(dt);
  }
  // This also ends a blend already running when the live camera has not changed.
  if (_cutPending) _blend = CameraBlend{};
  _cutPending = false;
  _pose = _blend.Apply(live->UpdatePose(dt));
  _hasPose = true;

  Transform& t = GetTransform();
  Vector3 shake =
      Noise(GetWorld().GetClock().Time()) * (_pose.noiseAmplitude * kNoiseDistancePerAmplitude);
  // The shake is turned into the camera's own axes and kept out of the stored pose, so later
  // blends do not start from a shaken position.
  t.SetPositionAndRotation(_pose.position + _pose.rotation * shake, _pose.rotation);
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = _pose.fieldOfView;
}

}  // namespace engine
