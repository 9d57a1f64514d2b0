/*
 * Turns a collider's local centre and size into a world shape through its object's matrix, and
 * enters or removes the collider from the physics world as it is enabled, disabled or destroyed.
 * Nothing is cached here: ClosestPoint builds the shape afresh on each call.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

struct Frame {
  Vector3 axes[3];
  float scales[3];
};

// The object's world axes and their scale factors, read from the columns of its matrix.
Frame FrameOf(const Matrix4& m) {
  static constexpr Vector3 kDefaultAxes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  Frame f;
  for (int c = 0; c < 3; ++c) {
    Vector3 column{m.m[c * 4], m.m[c * 4 + 1], m.m[c * 4 + 2]};
    float length = column.Magnitude();
    f.scales[c] = length;
    // A column scaled to nothing has no direction, and dividing by its length could give NaN, so a
    // unit axis stands in.
    f.axes[c] = length > 1e-9f ? column / length : kDefaultAxes[c];
  }
  return f;
}

}  // namespace

GameObject& Collision::GetGameObject() const {
  return collider->GetGameObject();
}

void Collider::SetLayer(std::string_view name) {
  int number = PhysicsLayers::NameToLayer(name);
  // A negative number leaves the current layer as it was.
  if (number >= 0) layer = number;
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  return engine::ClosestPoint(ComputeWorldShape(), point);
}

void Collider::OnEnable() {
  PhysicsWorld::GetOrAdd(GetWorld()).AddCollider(*this);
}

void Collider::OnDisable() {
  if (_physics) _physics->RemoveCollider(*this);
}

void Collider::OnDestroy() {
  if (_physics) _physics->RemoveCollider(*this);
}

WorldShape BoxCollider::ComputeWorldShape() const {
  const Matrix4& m = GetTransform().LocalToWorldMatrix();
  Frame f = FrameOf(m);
  WorldShape s;
  s.type = ShapeType::Box;
  s.center = m.MultiplyPoint3x4(center);
  for (int i = 0; i < 3; ++i) s.axes[i] = f.axes[i];
  s.halfExtents = {std::fabs(size.x) * 0.5f * f.scales[0], std::fabs(size.y) * 0.5f * f.scales[1],
                   std::fabs(size.z) * 0.5f * f.scales[2]};
  return s;
}

WorldShape SphereCollider::ComputeWorldShape() const {
  const Matrix4& m = GetTransform().LocalToWorldMatrix();
  float scaleSq = 0.0f;
  for (int c = 0; c < 3; ++c) {
    Vector3 column{m.m[c * 4], m.m[c * 4 + 1], m.m[c * 4 + 2]};
    // A sphere cannot stretch, so the largest scale wins: scales 1, 2, 3 turn radius 0.5 into 1.5.
    scaleSq = std::max(scaleSq, column.SqrMagnitude());
  }
  return WorldShape::Sphere(m.MultiplyPoint3x4(center), std::fabs(radius) * std::sqrt(scaleSq));
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
  const Matrix4& m = GetTransform().LocalToWorldMatrix();
  Frame f = FrameOf(m);
  int d = direction;
  // The two axes across the capsule: for kY these are Z and X.
  float across = std::max(f.scales[(d + 1) % 3], f.scales[(d + 2) % 3]);
  float r = std::fabs(radius) * across;
  // Half the segment between cap centres. Unscaled, height 2 and radius 0.5 give 0.5; height below
  // the diameter clamps to 0, which leaves a sphere.
  float half = std::max(std::fabs(height) * 0.5f * f.scales[d] - r, 0.0f);
  Vector3 c = m.MultiplyPoint3x4(center);
  return WorldShape::Capsule(c - f.axes[d] * half, c + f.axes[d] * half, r);
}

}  // namespace engine
