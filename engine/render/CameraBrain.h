#pragma once
// Sits on the real camera and shows the live virtual camera: the enabled one of the highest
// priority (the latest enabled on a tie) outside any rig. A change of live camera blends over
// the default blend time, unless a cut was asked for. Runs in the late tick, after the targets
// have moved.
#include "engine/render/CameraPose.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class VirtualCamera;

class CameraBrain final : public Component {
 public:
  float defaultBlendTime = 2.0f;
  BlendCurve blendCurve = BlendCurve::EaseInOut;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("defaultBlendTime", defaultBlendTime);
    v("blendCurve", blendCurve);
  }

  VirtualCamera* LiveCamera() const { return _live.Get(); }
  // The next change of live camera (or the blend running now) ends at once.
  void Cut() { _cutPending = true; }
  const CameraPose& CurrentPose() const { return _pose; }

  void LateUpdate() override;

 private:
  VirtualCamera* ChooseLive() const;

  Handle<VirtualCamera> _live;
  CameraBlend _blend;
  CameraPose _pose;
  bool _hasPose = false;
  bool _cutPending = false;
};

}  // namespace engine
