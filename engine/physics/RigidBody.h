#pragma once
// A body that physics moves. Dynamic bodies fall with gravity, take forces and impulses, and
// collide with solid colliders until they come to rest; kinematic bodies are moved by their
// transform and only take part in trigger events (and push dynamic bodies without being pushed).
// A body moves its own object; the colliders attached to it (on its object and below) give it
// its shape. The centre of mass is the object's position.
#include <cstdint>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode : uint8_t {
  Force,           // continuous, over the next step, scaled by mass
  Impulse,         // at once, scaled by mass
  VelocityChange,  // at once, regardless of mass
};

enum class RigidBodyConstraints : uint8_t {
  None = 0,
  FreezePosition = 1,
  FreezeRotation = 2,
  FreezeAll = 3,
};

template <>
struct EnumNames<RigidBodyConstraints> {
  static constexpr EnumName<RigidBodyConstraints> values[] = {
      {RigidBodyConstraints::None, "None"},
      {RigidBodyConstraints::FreezePosition, "FreezePosition"},
      {RigidBodyConstraints::FreezeRotation, "FreezeRotation"},
      {RigidBodyConstraints::FreezeAll, "FreezeAll"},
  };
};

class RigidBody final : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidBodyConstraints constraints = RigidBodyConstraints::None;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("mass", mass);
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("useGravity", useGravity);
    v("isKinematic", isKinematic);
    v("constraints", constraints);
  }

  Vector3 Velocity() const { return _velocity; }
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(Vector3 radiansPerSecond);
  Vector3 Position() const;

  // Dynamic and not frozen in place.
  bool IsSimulated() const;
  bool IsSleeping() const { return _sleeping; }
  void WakeUp();

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `center`, measured from a point `upwardsModifier` below it (so a positive
  // modifier lifts), full at the centre and falling linearly to nothing at `radius`; a radius of
  // 0 pushes with full strength at any distance.
  void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Inverse inertia about the body's own axes, from its first solid collider's extent.
  Vector3 InverseInertiaLocal() const;
  const std::vector<Collider*>& AttachedColliders() const { return _colliders; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  float InverseMass() const { return mass > 0.0f ? 1.0f / mass : 0.0f; }
  Vector3 ApplyInverseInertia(Vector3 worldVector) const;

  Vector3 _velocity;
  Vector3 _angularVelocity;
  Vector3 _force;
  Vector3 _torque;
  float _restingTime = 0.0f;
  bool _sleeping = false;
  PhysicsWorld* _physics = nullptr;
  uint32_t _index = 0;
  int _solverIndex = -1;
  std::vector<Collider*> _colliders;
};

}  // namespace engine
