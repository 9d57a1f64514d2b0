#pragma once
// A rig of child virtual cameras, one per animator state: when the animator enters a state the
// rig blends to that state's camera over its default blend time (0: a cut). The rig's own follow
// and look-at targets serve the children that have none, looked up every frame, so changing the
// rig's targets moves every such child. The rig's own noise adds to the live child's.
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class StateDrivenCamera final : public VirtualCamera {
 public:
  struct Instruction {
    std::string state;
    Handle<VirtualCamera> camera;

    template <typename Visitor>
    void Fields(Visitor& v) {
      v("state", state);
      v("camera", camera);
    }
  };

  Handle<Animator> animatedTarget;
  std::vector<Instruction> instructions;
  float defaultBlendTime = 0.5f;
  BlendCurve blendCurve = BlendCurve::EaseInOut;

  template <typename Visitor>
  void Fields(Visitor& v) {
    VirtualCamera::Fields(v);
    v("animatedTarget", animatedTarget);
    v("instructions", instructions);
    v("defaultBlendTime", defaultBlendTime);
    v("blendCurve", blendCurve);
  }

  // The child camera shown now (the one being blended to), or null.
  VirtualCamera* LiveChild() const { return _live.Get(); }
  CameraPose UpdatePose(float deltaTime) override;

 private:
  VirtualCamera* ChildFor(const std::string& state) const;

  Handle<VirtualCamera> _live;
  std::string _liveState;
  CameraBlend _blend;
  CameraPose _lastPose;
  bool _hasPose = false;
};

}  // namespace engine
