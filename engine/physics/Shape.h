#pragma once
// Collision shapes posed in world space, and the geometric tests between them: overlap, closest
// point and casts. Spheres and capsules are "rounded segments" (a sphere's segment has length 0).
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

enum class ShapeType : uint8_t { Sphere, Box, Capsule };

struct Aabb {
  Vector3 min;
  Vector3 max;

  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
           min.z <= o.max.z && o.min.z <= max.z;
  }
  Aabb Union(const Aabb& o) const { return {Vector3::Min(min, o.min), Vector3::Max(max, o.max)}; }
  Aabb Expanded(float margin) const {
    Vector3 m{margin, margin, margin};
    return {min - m, max + m};
  }
  Aabb Translated(Vector3 offset) const { return {min + offset, max + offset}; }
};

struct WorldShape {
  ShapeType type = ShapeType::Sphere;
  Vector3 center;
  // Sphere and capsule: the core segment runs from center - segment to center + segment.
  float radius = 0.0f;
  Vector3 segment;
  // Box: unit axes and the half extents along them.
  Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  Vector3 halfExtents;

  static WorldShape Sphere(Vector3 center, float radius);
  static WorldShape Capsule(Vector3 a, Vector3 b, float radius);

  bool IsRounded() const { return type != ShapeType::Box; }
  Aabb Bounds() const;
};

bool Overlap(const WorldShape& a, const WorldShape& b);

// The point of the shape (surface or inside) nearest to p.
Vector3 ClosestPoint(const WorldShape& shape, Vector3 p);

struct CastHit {
  float distance = 0.0f;
  Vector3 point;   // on the shape's surface
  Vector3 normal;  // the surface normal there
};

// First contact of a sphere of `radius` (0: a ray) moving from `origin` along the unit
// `direction` for up to `maxDistance`. A shape that already holds the start is not hit.
bool Cast(const WorldShape& shape, Vector3 origin, Vector3 direction, float radius,
          float maxDistance, CastHit& hit);

// Separation between a sphere and a shape: negative when they overlap. `normal` points from the
// shape toward the sphere; `point` lies on the shape's surface.
struct SphereContact {
  float separation = 0.0f;
  Vector3 normal;
  Vector3 point;
};
SphereContact ContactSphere(Vector3 center, float radius, const WorldShape& shape);

// The points of segments [a0, a1] and [b0, b1] that lie nearest to each other.
void ClosestPointsOnSegments(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1, Vector3& onA,
                             Vector3& onB);
Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);

}  // namespace engine
