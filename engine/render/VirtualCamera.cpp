/*
 * Moves the camera's object towards its follow target, turns it to its look-at target and returns
 * the result as a pose. The one-argument UpdatePose supplies the camera's own targets; the other
 * takes them from the caller. `_placed` links the calls: enabling, forcing a position or snapping
 * clears it, and the next pose is then undamped.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/StateDrivenCamera.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Holds raw pointers in order of enabling; OnDisable must remove each one before its camera goes
// away.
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

void VirtualCamera::CheckAuthoredValues() const {
  // Written as a negated range so that NaN, which fails every comparison, is rejected too.
  if (!(fieldOfView > 0.0f && fieldOfView < 180.0f))
    throw FieldError("fieldOfView", "must be between 0 and 180 degrees");
  if (!(damping.x >= 0.0f && damping.y >= 0.0f && damping.z >= 0.0f))
    throw FieldError("damping", "must not be negative");
}

CameraPose VirtualCamera::UpdatePose(float deltaTime) {
  return UpdatePose(deltaTime, follow.Get(), lookAt.Get());
}

namespace {
// ln(100): the share of the gap left after `damping` seconds is 1 %.
constexpr float kDampingDecay = 4.60517f;

float Damp(float from, float to, float seconds, float deltaTime) {
  if (seconds <= 0.0f) return to;
  // With 2 seconds of damping, a 1 second step leaves exp(-2.3), about 10 % of the gap, so going
  // from 0 to 10 reaches 9. Two half-second steps end at the same place.
  return to + (from - to) * std::exp(-kDampingDecay * deltaTime / seconds);
}
}  // namespace

CameraPose VirtualCamera::UpdatePose(float deltaTime, GameObject* followTarget,
                                     GameObject* lookAtTarget) {
  Transform& t = GetTransform();
  if (GameObject* target = followTarget) {
    Vector3 goal = target->GetTransform().Position() + followOffset;
    if (_placed) {
      Vector3 now = t.Position();
      goal = {Damp(now.x, goal.x, damping.x, deltaTime), Damp(now.y, goal.y, damping.y, deltaTime),
              Damp(now.z, goal.z, damping.z, deltaTime)};
    }
    t.SetPosition(goal);
  }
  // Set even without a follow target, so one assigned later is approached with damping.
  _placed = true;
  if (GameObject* target = lookAtTarget) {
    // Measured after the move, so the camera aims from its new position.
    Vector3 direction = target->GetTransform().Position() + lookAtOffset - t.Position();
    // A target almost on top of the camera gives no usable direction; the old rotation stays.
    if (direction.SqrMagnitude() > 1e-8f) t.SetRotation(Quaternion::LookRotation(direction));
  }
  return PoseOfObject();
}

void VirtualCamera::ForceCameraPosition(Vector3 position, Quaternion rotation) {
  GetTransform().SetPositionAndRotation(position, rotation);
  _placed = false;
  // Without a new offset the next pose would return to the old one. Only the camera's own follow
  // target counts here, not one lent by a rig.
  if (GameObject* target = follow.Get())
    followOffset = position - target->GetTransform().Position();
}

void VirtualCamera::OnEnable() {
  Transform* parent = GetTransform().Parent();
  // Tests the direct parent only, and only at enabling.
  _inRig = parent && parent->GetGameObject().GetComponent<StateDrivenCamera>() != nullptr;
  _enableOrder = ++g_enableCounter;
  _placed = false;
  g_enabled.push_back(this);
}

void VirtualCamera::OnDisable() {
  g_enabled.erase(std::remove(g_enabled.begin(), g_enabled.end(), this), g_enabled.end());
}

}  // namespace engine
