#pragma once
// Small operations on a state-driven rig and on single virtual cameras. Targets may be null
// (no target).
#include "engine/render/StateDrivenCamera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Transform.h"

namespace TolvekCore::Managers {

class DrivenCameraRigHelper {
 public:
  static void ChangeEaseInOutTime(engine::StateDrivenCamera& rig, float time) {
    rig.defaultBlendTime = time;
  }
  static void SetAllFollowTarget(engine::StateDrivenCamera& rig, engine::Transform* target) {
    rig.SetFollow(target);
  }
  static void SetAllLookAtTarget(engine::StateDrivenCamera& rig, engine::Transform* target) {
    rig.SetLookAt(target);
  }
  static void SetFollowForSingleCamera(engine::VirtualCamera& camera, engine::Transform* target) {
    camera.SetFollow(target);
  }
  static void SetLookAtForSingleCamera(engine::VirtualCamera& camera, engine::Transform* target) {
    camera.SetLookAt(target);
  }
  static void SetFollowAndLookAtForSingleCamera(engine::VirtualCamera& camera,
                                                engine::Transform* target) {
    camera.SetFollow(target);
    camera.SetLookAt(target);
  }
  // A cut: blend time 0, then the camera put at the target's position and rotation.
  static void WarpCamera(engine::StateDrivenCamera& rig, engine::VirtualCamera& camera,
                         engine::Transform* target) {
    rig.defaultBlendTime = 0.0f;
    if (target) camera.ForceCameraPosition(target->Position(), target->Rotation());
  }
};

}  // namespace TolvekCore::Managers
