/*
 * Watches the animator's state name, picks the child camera listed for it and returns that child's
 * pose, passed through the running blend. With no live child it acts as a plain virtual camera.
 */
#include "engine/render/StateDrivenCamera.h"

#include "engine/scene/GameObject.h"

namespace engine {

VirtualCamera* StateDrivenCamera::ChildFor(const std::string& state) const {
  for (const Instruction& i : instructions) {
    if (i.state == state) return i.camera.Get();
  }
  return nullptr;
}

CameraPose StateDrivenCamera::UpdatePose(float deltaTime) {
  Animator* animator = animatedTarget.Get();
  if (animator && animator->CurrentStateName() != _liveState) {
    // Stored even when no child matches, so an unlisted state keeps the current camera and is
    // looked up once.
    _liveState = animator->CurrentStateName();
    if (VirtualCamera* child = ChildFor(_liveState); child && child != _live.Get()) {
      // The blend starts from the last returned pose, so interrupting a blend does not jump. The
      // first child is a cut.
      if (_hasPose && defaultBlendTime > 0.0f)
        _blend.Start(_lastPose, defaultBlendTime, blendCurve);
      else
        _blend = CameraBlend{};
      _live = child;
      child->SnapNextPose();
    }
  }
  VirtualCamera* live = _live.Get();
  if (!live) return VirtualCamera::UpdatePose(deltaTime);
  GameObject* followTarget = live->follow ? live->follow.Get() : follow.Get();
  GameObject* lookAtTarget = live->lookAt ? live->lookAt.Get() : lookAt.Get();
  _blend.Advance(deltaTime);
  CameraPose pose = live->UpdatePose(deltaTime, followTarget, lookAtTarget);
  pose.noiseAmplitude += noiseAmplitude;
  _lastPose = _blend.Apply(pose);
  _hasPose = true;
  return _lastPose;
}

}  // namespace engine
