/*
 * Collects pushes on a body and works out how readily it turns. In Force mode, forces and torques
 * only add up in _force and _torque for the physics step, while the other modes change the
 * velocities at once. A torque impulse goes through ApplyInverseInertia, which takes its numbers
 * from the current world shape of one attached collider. Setting a velocity or applying a push
 * also wakes the body, except that a kinematic body ignores pushes altogether.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

bool Has(RigidBodyConstraints set, RigidBodyConstraints flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) != 0;
}

}  // namespace

void RigidBody::SetVelocity(Vector3 velocity) {
  _velocity = velocity;
  WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 radiansPerSecond) {
  _angularVelocity = radiansPerSecond;
  WakeUp();
}

Vector3 RigidBody::Position() const {
  return GetTransform().Position();
}

// Only the full FreezeAll value counts as frozen, so a body with FreezePosition alone still
// returns true.
bool RigidBody::IsSimulated() const {
  return !isKinematic && constraints != RigidBodyConstraints::FreezeAll;
}

void RigidBody::WakeUp() {
  _sleeping = false;
  _restingTime = 0.0f;
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      _force += force;
      break;
    case ForceMode::Impulse:
      _velocity += force * InverseMass();
      break;
    case ForceMode::VelocityChange:
      _velocity += force;
      break;
  }
  WakeUp();
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      _torque += torque;
      break;
    case ForceMode::Impulse:
      _angularVelocity += ApplyInverseInertia(torque);
      break;
    case ForceMode::VelocityChange:
      _angularVelocity += torque;
      break;
  }
  WakeUp();
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm starts at the object's position, so a push through that point adds no torque. An
  // arm of (1, 0, 0) and a force of (0, 1, 0) give a torque of (0, 0, 1).
  AddTorque(Vector3::Cross(position - Position(), force), mode);
}

void RigidBody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  Vector3 position = Position();
  float distance = Vector3::Distance(position, center);
  float strength = 1.0f;
  if (radius > 0.0f) {
    if (distance >= radius) return;
    // At distance 2 with radius 8 the strength is 0.75.
    strength = 1.0f - distance / radius;
  }
  // The modifier bends only the direction, since the falloff above uses the real centre. With the
  // centre at the origin, a modifier of 4 and a body at (3, 0, 0), the push points along (0.6,
  // 0.8, 0).
  Vector3 away = position - (center - Vector3::Up() * upwardsModifier);
  Vector3 direction = away.SqrMagnitude() > 1e-12f ? away.Normalized() : Vector3::Up();
  AddForce(direction * (force * strength), mode);
}

Vector3 RigidBody::InverseInertiaLocal() const {
  // A zero inverse inertia means that no torque impulse can turn the body.
  if (Has(constraints, RigidBodyConstraints::FreezeRotation) || mass <= 0.0f) return {};
  const Collider* shapeSource = nullptr;
  for (const Collider* c : _colliders) {
    // Keeps the first solid collider, or the first trigger when none is solid.
    if (!shapeSource || (shapeSource->isTrigger && !c->isTrigger)) shapeSource = c;
  }
  if (!shapeSource) {
    float sphere = 0.4f * mass * 0.25f;  // a ball of radius 0.5
    return {1.0f / sphere, 1.0f / sphere, 1.0f / sphere};
  }
  WorldShape s = shapeSource->ComputeWorldShape();
  if (s.type == ShapeType::Sphere) {
    float sphere = 0.4f * mass * s.radius * s.radius;
    return sphere > 0.0f ? Vector3{1.0f / sphere, 1.0f / sphere, 1.0f / sphere} : Vector3{};
  }
  // A solid box with the shape's extent along the body's axes.
  Quaternion rotation = GetTransform().Rotation();
  Vector3 full;
  float* sizes[3] = {&full.x, &full.y, &full.z};
  for (int j = 0; j < 3; ++j) {
    Vector3 axis =
        rotation * (j == 0 ? Vector3::Right() : (j == 1 ? Vector3::Up() : Vector3::Forward()));
    float extent = 0.0f;
    if (s.type == ShapeType::Box) {
      for (int i = 0; i < 3; ++i) {
        extent += std::fabs(Vector3::Dot(axis, s.axes[i])) * s.halfExtents[i];
      }
    } else {
      extent = std::fabs(Vector3::Dot(axis, s.segment)) + s.radius;
    }
    *sizes[j] = 2.0f * extent;
  }
  // Box inertia about an axis is mass / 12 times the sum of the other two sizes squared: mass 12
  // and sizes 1, 2, 3 give 13, 10, 5.
  Vector3 inertia = Vector3{full.y * full.y + full.z * full.z, full.x * full.x + full.z * full.z,
                            full.x * full.x + full.y * full.y} *
                    (mass / 12.0f);
  auto invert = [](float i) { return i > 1e-12f ? 1.0f / i : 0.0f; };
  return {invert(inertia.x), invert(inertia.y), invert(inertia.z)};
}

Vector3 RigidBody::ApplyInverseInertia(Vector3 worldVector) const {
  Quaternion rotation = GetTransform().Rotation();
  // The inverse inertia is known only along the body's own axes, so the vector is turned into
  // them, scaled and turned back.
  Vector3 local = Quaternion::Inverse(rotation) * worldVector;
  return rotation * Vector3::Scale(InverseInertiaLocal(), local);
}

void RigidBody::OnEnable() {
  PhysicsWorld::GetOrAdd(GetWorld()).AddBody(*this);
}

void RigidBody::OnDisable() {
  if (_physics) _physics->RemoveBody(*this);
}

void RigidBody::OnDestroy() {
  if (_physics) _physics->RemoveBody(*this);
}

}  // namespace engine
