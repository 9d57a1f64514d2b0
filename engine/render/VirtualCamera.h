#pragma once
// A camera position the live camera can take: it follows a target at an offset and turns to look
// at another. The camera brain on the real camera shows the live one (the highest priority,
// the latest enabled on a tie) and blends when it changes. Cameras under a state-driven rig are
// chosen by the rig instead.
#include <vector>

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

  void SetFollow(Transform* target);
  void SetLookAt(Transform* target);
  // Moves this camera's object where its targets put it and reports the pose.
  virtual CameraPose UpdatePose(float deltaTime);
  // Puts the camera at a pose at once, as a warp; the follow offset moves with it.
  void ForceCameraPosition(Vector3 position, Quaternion rotation);

  bool InRig() const { return _inRig; }
  uint64_t EnableOrder() const { return _enableOrder; }
  // Every enabled virtual camera of every world.
  static const std::vector<VirtualCamera*>& Enabled();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  CameraPose PoseOfObject() const;

 private:
  bool _inRig = false;
  uint64_t _enableOrder = 0;
};

}  // namespace engine
