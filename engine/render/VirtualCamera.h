#pragma once
// A camera position the live camera can take: it follows a target at an offset and turns to look
// at another. The camera brain on the real camera shows the live one (the highest priority,
// the latest enabled on a tie) and blends when it changes. Cameras under a state-driven rig are
// chosen by the rig instead.
//
// Damping is per world axis, in seconds: 0 keeps the camera exactly at the target plus its offset;
// with d > 0 the gap on that axis closes to 1 % in d seconds, smoothly and the same at any frame
// rate. The first pose after enabling, and a forced position, are not damped.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/render/CameraPose.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class Transform;

class VirtualCamera : public Component {
 public:
  int priority = 10;
  Handle<GameObject> follow;
  Handle<GameObject> lookAt;
  Vector3 followOffset{0.0f, 5.0f, -8.0f};  // world space, from the follow target
  Vector3 lookAtOffset;
  float fieldOfView = 60.0f;
  // Shake: 0 is still; the brain turns it into a small wobble of the real camera.
  float noiseAmplitude = 0.0f;
  Vector3 damping;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("priority", priority);
    v("follow", follow);
    v("lookAt", lookAt);
    v("followOffset", followOffset);
    v("lookAtOffset", lookAtOffset);
    v("fieldOfView", fieldOfView);
    v("noiseAmplitude", noiseAmplitude);
    v("damping", damping);
    if constexpr (std::is_same_v<Visitor, FieldReader>) CheckAuthoredValues();
  }

  void SetFollow(Transform* target);
  void SetLookAt(Transform* target);
  // Moves this camera's object where its targets put it and reports the pose.
  virtual CameraPose UpdatePose(float deltaTime);
  // The same with targets chosen by the caller: a rig passes its own for the ones this camera
  // lacks, each frame, so a rig whose targets change moves its children with it.
  CameraPose UpdatePose(float deltaTime, GameObject* followTarget, GameObject* lookAtTarget);
  // Puts the camera at a pose at once, as a warp; the follow offset moves with it.
  void ForceCameraPosition(Vector3 position, Quaternion rotation);
  // The next pose goes straight to the targets, undamped (a rig's child going live).
  void SnapNextPose() { _placed = false; }

  bool InRig() const { return _inRig; }
  uint64_t EnableOrder() const { return _enableOrder; }
  // Every enabled virtual camera of every world.
  static const std::vector<VirtualCamera*>& Enabled();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  CameraPose PoseOfObject() const;
  void CheckAuthoredValues() const;

 private:
  bool _inRig = false;
  bool _placed = false;  // a pose was reached since enabling, so damping applies
  uint64_t _enableOrder = 0;
};

}  // namespace engine
