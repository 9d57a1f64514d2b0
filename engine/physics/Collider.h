#pragma once
// The base of the box, sphere and capsule colliders: a shape with a centre and size in its
// object's space that follows the object's transform (scale included). A collider takes part in
// physics while it is enabled on an active object; it is a trigger volume or a solid.
//
// Its attached rigid body is the nearest enabled one on its object or above it. The attachment
// is looked up when the collider is enabled and when a rigid body above it is enabled or
// disabled; moving the collider under another body's object later does not change it.
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center;
  PhysicsLayer layer;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("isTrigger", isTrigger);
    v("center", center);
    v("layer", layer);
  }

  // Sets `layer` to the named physics layer.
  void SetLayer(std::string_view name);
  RigidBody* AttachedRigidBody() const { return _attachedBody; }

  // The shape where the transform puts it now.
  virtual WorldShape ComputeWorldShape() const = 0;
  Aabb Bounds() const { return ComputeWorldShape().Bounds(); }
  Vector3 ClosestPoint(Vector3 point) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* _physics = nullptr;
  RigidBody* _attachedBody = nullptr;
  uint32_t _slot = 0;
  // Which registration this is: every enabling gets a new one, and events of an older one are
  // void.
  uint32_t _serial = 0;
};

class BoxCollider final : public Collider {
 public:
  Vector3 size = Vector3::One();

  template <typename Visitor>
  void Fields(Visitor& v) {
    Collider::Fields(v);
    v("size", size);
  }
  WorldShape ComputeWorldShape() const override;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    Collider::Fields(v);
    v("radius", radius);
  }
  WorldShape ComputeWorldShape() const override;
};

class CapsuleCollider final : public Collider {
 public:
  enum Direction : int { kX = 0, kY = 1, kZ = 2 };
  float radius = 0.5f;
  // End to end, caps included.
  float height = 2.0f;
  Direction direction = kY;

  template <typename Visitor>
  void Fields(Visitor& v) {
    Collider::Fields(v);
    v("radius", radius);
    v("height", height);
    v("direction", direction);
  }
  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::CapsuleCollider::Direction> {
  static constexpr EnumName<CapsuleCollider::Direction> values[] = {
      {CapsuleCollider::kX, "X"}, {CapsuleCollider::kY, "Y"}, {CapsuleCollider::kZ, "Z"}};
};
