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
    _liveState = animator->CurrentStateName();
    if (VirtualCamera* child = ChildFor(_liveState); child && child != _live.Get()) {
      if (_hasPose && defaultBlendTime > 0.0f)
        _blend.Start(_lastPose, defaultBlendTime, blendCurve);
      else
        _blend = CameraBlend{};
      _live = child;
    }
  }
  VirtualCamera* live = _live.Get();
  if (!live) return VirtualCamera::UpdatePose(deltaTime);
  if (!live->follow) live->follow = follow;
  if (!live->lookAt) live->lookAt = lookAt;
  _blend.Advance(deltaTime);
  _lastPose = _blend.Apply(live->UpdatePose(deltaTime));
  _hasPose = true;
  return _lastPose;
}

}  // namespace engine
