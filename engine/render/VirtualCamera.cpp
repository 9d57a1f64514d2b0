#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/render/StateDrivenCamera.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
std::vector<VirtualCamera*> g_enabled;
uint64_t g_enableCounter = 0;
}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() {
  return g_enabled;
}

void VirtualCamera::SetFollow(Transform* target) {
  follow = target ? &target->GetGameObject() : nullptr;
}

void VirtualCamera::SetLookAt(Transform* target) {
  lookAt = target ? &target->GetGameObject() : nullptr;
}

CameraPose VirtualCamera::PoseOfObject() const {
  const Transform& t = GetTransform();
  return {t.Position(), t.Rotation(), fieldOfView, noiseAmplitude};
}

CameraPose VirtualCamera::UpdatePose(float /*deltaTime*/) {
  Transform& t = GetTransform();
  if (GameObject* target = follow.Get())
    t.SetPosition(target->GetTransform().Position() + followOffset);
  if (GameObject* target = lookAt.Get()) {
    Vector3 direction = target->GetTransform().Position() + lookAtOffset - t.Position();
    if (direction.SqrMagnitude() > 1e-8f) t.SetRotation(Quaternion::LookRotation(direction));
  }
  return PoseOfObject();
}

void VirtualCamera::ForceCameraPosition(Vector3 position, Quaternion rotation) {
  GetTransform().SetPositionAndRotation(position, rotation);
  if (GameObject* target = follow.Get())
    followOffset = position - target->GetTransform().Position();
}

void VirtualCamera::OnEnable() {
  Transform* parent = GetTransform().Parent();
  _inRig = parent && parent->GetGameObject().GetComponent<StateDrivenCamera>() != nullptr;
  _enableOrder = ++g_enableCounter;
  g_enabled.push_back(this);
}

void VirtualCamera::OnDisable() {
  g_enabled.erase(std::remove(g_enabled.begin(), g_enabled.end(), this), g_enabled.end());
}

}  // namespace engine
