/*
 * Answers overlap, closest point, cast and sphere contact queries on posed shapes. Two reductions
 * carry most of the work: a sphere or capsule is treated as its core segment plus a radius, and a
 * box is handled in its own frame, where it becomes an axis-aligned box around the origin. A
 * moving sphere is likewise turned into a ray against a shape grown by the sphere's radius.
 * Results found in a box's frame are turned back to world space before they are returned.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Mostly compared with squared lengths, where it stands for a length of about 3e-5; the slab tests
// compare it with single direction components.
constexpr float kTiny = 1e-9f;

Vector3 SegmentStart(const WorldShape& s) {
  return s.center - s.segment;
}
Vector3 SegmentEnd(const WorldShape& s) {
  return s.center + s.segment;
}

// The axes are unit length and perpendicular, so three dot products undo the rotation and lengths
// stay the same. Distances measured in the box's frame therefore hold in world space.
Vector3 ToBox(const WorldShape& box, Vector3 p) {
  Vector3 d = p - box.center;
  return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}
Vector3 DirectionToBox(const WorldShape& box, Vector3 d) {
  return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}
Vector3 FromBox(const WorldShape& box, Vector3 l) {
  return box.center + box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}
Vector3 DirectionFromBox(const WorldShape& box, Vector3 l) {
  return box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}
Vector3 ClampToExtents(Vector3 p, Vector3 h) {
  return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}
// Gives write access by index; an index other than 0 or 1 means z.
float& At(Vector3& v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Squared distance from segment [p0, p0 + d] to the box [-h, h]. The squared distance along the
// segment is a convex piecewise quadratic whose pieces end where the segment crosses a face
// plane, so each piece is minimised in closed form.
float SegmentBoxDistanceSq(Vector3 p0, Vector3 d, Vector3 h) {
  // Room for both ends of the segment and two face crossings on each of the three axes.
  float cuts[8];
  int count = 0;
  cuts[count++] = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // A segment parallel to these faces has no crossing to record, and the division below would
    // blow up.
    if (std::fabs(d[i]) < kTiny) continue;
    for (float face : {-h[i], h[i]}) {
      float t = (face - p0[i]) / d[i];
      if (t > 0.0f && t < 1.0f) cuts[count++] = t;
    }
  }
  cuts[count++] = 1.0f;
  for (int i = 1; i < count; ++i) {
    for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
  }
  float best = Mathf::Infinity;
  for (int k = 0; k + 1 < count; ++k) {
    float t0 = cuts[k];
    float t1 = cuts[k + 1];
    // No face is crossed within a piece, so the side its midpoint lies on holds for the whole
    // piece.
    float mid = 0.5f * (t0 + t1);
    // On this piece each axis is either inside its slab or held at one face.
    float a = 0.0f;
    float b = 0.0f;
    for (int i = 0; i < 3; ++i) {
      float p = p0[i] + d[i] * mid;
      if (p >= -h[i] && p <= h[i]) continue;
      float face = p > h[i] ? h[i] : -h[i];
      a += d[i] * d[i];
      // The squared distance on the piece is a*t*t + 2*b*t + constant, lowest at t = -b / a. For h
      // = (1, 1, 1), p0 = (-3, 2, 0) and d = (6, 0, 0), the first piece runs from 0 to 1/3 with a
      // = 36 and b = -12. That gives t = 1/3 and a squared distance of 1, left by y alone.
      b += (p0[i] - face) * d[i];
    }
    // When a is about zero the distance does not change along the piece, so its start serves as
    // well as any other point.
    float t = a > kTiny ? std::clamp(-b / a, t0, t1) : t0;
    float sq = 0.0f;
    for (int i = 0; i < 3; ++i) {
      float p = p0[i] + d[i] * t;
      float e = std::max(std::fabs(p) - h[i], 0.0f);
      sq += e * e;
    }
    best = std::min(best, sq);
    if (best == 0.0f) break;
  }
  return best;
}

// Separating axis test: the boxes are apart if their projections leave a gap on one of 15 axes,
// namely the three of each box and the nine cross products between them. Touching boxes count as
// overlapping, because only a strictly larger distance is a gap.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  constexpr float kParallelSlack = 1e-6f;
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
      // For nearly parallel edges a cross product shrinks to almost nothing, and rounding alone
      // could then look like a gap. The slack widens the projections slightly to prevent that.
      absR[i][j] = std::fabs(r[i][j]) + kParallelSlack;
    }
  }
  Vector3 t = ToBox(a, b.center);
  const Vector3& ea = a.halfExtents;
  const Vector3& eb = b.halfExtents;
  for (int i = 0; i < 3; ++i) {
    float ra = ea[i];
    float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    float rb = eb[j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3;
    int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3;
      int j2 = (j + 2) % 3;
      // The axis here is the cross product of a's axis i and b's axis j. Each box is flat along
      // its own factor, so only its other two extents count. The axis is not unit length, but both
      // sides of the comparison scale alike.
      float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// Entry of a ray into the box [-e, e]; `axis` is the face it enters through.
bool RayEntersBox(Vector3 o, Vector3 d, Vector3 e, float& tEnter, int& axis) {
  float tMin = -Mathf::Infinity;
  float tMax = Mathf::Infinity;
  axis = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < kTiny) {
      // A ray parallel to a pair of faces either stays between them all the way or misses the box.
      if (std::fabs(o[i]) > e[i]) return false;
      continue;
    }
    float t1 = (-e[i] - o[i]) / d[i];
    float t2 = (e[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the box once it has entered every slab, so the latest entry counts,
    // together with the earliest exit. From (-5, 0, 0) along +x into a box with extents of 1,
    // entry is at 4 and exit at 6.
    if (t1 > tMin) {
      tMin = t1;
      axis = i;
    }
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  // A negative entry means that the start is inside the box or the box lies behind it.
  if (tMin < 0.0f) return false;
  tEnter = tMin;
  return true;
}

// Entry of a ray into the capsule [a, b] of `radius`, for a ray that starts outside it.
bool RayEntersCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float radius, float& tEnter) {
  bool found = false;
  float best = Mathf::Infinity;
  Vector3 ba = b - a;
  float baba = Vector3::Dot(ba, ba);
  if (baba > kTiny) {
    Vector3 oa = o - a;
    float bard = Vector3::Dot(ba, d);
    float baoa = Vector3::Dot(ba, oa);
    // This drops to zero as the ray becomes parallel to the core; such a ray can only enter
    // through an end ball. The formula relies on d being unit length.
    float qa = baba - bard * bard;
    if (qa > kTiny) {
      float qb = baba * Vector3::Dot(d, oa) - baoa * bard;
      float qc = baba * Vector3::Dot(oa, oa) - baoa * baoa - radius * radius * baba;
      float h = qb * qb - qa * qc;
      if (h >= 0.0f) {
        float t = (-qb - std::sqrt(h)) / qa;
        float y = baoa + t * bard;
        // The quadratic describes an endless cylinder, so y keeps only hits between the two ends.
        // For o = (-5, 0, 0), d = +x, a core from (0, -1, 0) to (0, 1, 0) and radius 1, t is 4 and
        // y is 2, within 0 to 4.
        if (t >= 0.0f && y > 0.0f && y < baba) {
          best = t;
          found = true;
        }
      }
    }
  }
  for (Vector3 c : {a, b}) {
    Vector3 oc = o - c;
    float hb = Vector3::Dot(d, oc);
    float h = hb * hb - (Vector3::Dot(oc, oc) - radius * radius);
    if (h < 0.0f) continue;
    float t = -hb - std::sqrt(h);
    if (t >= 0.0f && t < best) {
      best = t;
      found = true;
    }
  }
  tEnter = best;
  return found;
}

bool CastRounded(const WorldShape& shape, Vector3 o, Vector3 d, float radius, float maxDistance,
                 CastHit& hit) {
  Vector3 a = SegmentStart(shape);
  Vector3 b = SegmentEnd(shape);
  float reach = shape.radius + radius;
  // RayEntersCapsule needs a start outside, so a sphere that already overlaps the shape is turned
  // away first.
  if ((ClosestPointOnSegment(o, a, b) - o).SqrMagnitude() < reach * reach) return false;
  float t = 0.0f;
  if (!RayEntersCapsule(o, d, a, b, reach, t) || t > maxDistance) return false;
  Vector3 c = o + d * t;
  Vector3 q = ClosestPointOnSegment(c, a, b);
  hit.distance = t;
  hit.normal = (c - q).Normalized();
  // The cast sphere's centre stops at the combined radius from the core, but the contact lies at
  // the shape's own radius.
  hit.point = q + hit.normal * shape.radius;
  return true;
}

bool CastBox(const WorldShape& box, Vector3 o, Vector3 d, float radius, float maxDistance,
             CastHit& hit) {
  Vector3 lo = ToBox(box, o);
  Vector3 ld = DirectionToBox(box, d);
  const Vector3 h = box.halfExtents;
  // This is zero while the start is within the box; otherwise it is the offset from the nearest
  // box point.
  Vector3 outside = lo - ClampToExtents(lo, h);
  if (radius <= 0.0f) {
    if (outside == Vector3::Zero()) return false;
  } else if (outside.SqrMagnitude() < radius * radius) {
    return false;
  }
  float best = Mathf::Infinity;
  int axis = 0;
  if (radius <= 0.0f) {
    if (!RayEntersBox(lo, ld, h, best, axis)) return false;
  } else {
    // The box swept by a sphere is the union of the box grown along each axis alone and of a
    // capsule around each of its twelve edges.
    for (int i = 0; i < 3; ++i) {
      Vector3 grown = h;
      At(grown, i) += radius;
      float t = 0.0f;
      int a = 0;
      // The start is already known to be outside the whole rounded box, hence outside every piece,
      // so the smallest entry among the pieces is the entry into their union.
      if (RayEntersBox(lo, ld, grown, t, a)) best = std::min(best, t);
    }
    for (int i = 0; i < 3; ++i) {
      int j = (i + 1) % 3;
      int k = (i + 2) % 3;
      // The edge runs along axis i, and the two signs pick one of the four edges parallel to it.
      for (float sj : {-1.0f, 1.0f}) {
        for (float sk : {-1.0f, 1.0f}) {
          Vector3 e0;
          At(e0, i) = -h[i];
          At(e0, j) = sj * h[j];
          At(e0, k) = sk * h[k];
          Vector3 e1 = e0;
          At(e1, i) = h[i];
          float t = 0.0f;
          if (RayEntersCapsule(lo, ld, e0, e1, radius, t)) best = std::min(best, t);
        }
      }
    }
    if (best == Mathf::Infinity) return false;
  }
  if (best > maxDistance) return false;
  Vector3 c = lo + ld * best;
  Vector3 q = ClampToExtents(c, h);
  Vector3 ln;
  if (radius <= 0.0f) {
    // A ray's end point lies on the face itself, so c - q gives no usable direction. The normal
    // comes from the face entered and points against the travel.
    At(ln, axis) = ld[axis] > 0.0f ? -1.0f : 1.0f;
  } else {
    ln = (c - q).Normalized();
  }
  hit.distance = best;
  hit.point = FromBox(box, q);
  hit.normal = DirectionFromBox(box, ln);
  return true;
}

}  // namespace

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
  WorldShape s;
  s.type = ShapeType::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
  WorldShape s;
  s.type = ShapeType::Capsule;
  s.center = (a + b) * 0.5f;
  // Half the core is stored: ends at (0, 0, 0) and (0, 4, 0) give a centre of (0, 2, 0) and a
  // segment of (0, 2, 0).
  s.segment = (b - a) * 0.5f;
  s.radius = radius;
  return s;
}

Aabb WorldShape::Bounds() const {
  if (IsRounded()) {
    Vector3 a = center - segment;
    Vector3 b = center + segment;
    return Aabb{Vector3::Min(a, b), Vector3::Max(a, b)}.Expanded(radius);
  }
  Vector3 extent;
  for (int j = 0; j < 3; ++j) {
    // Each box axis adds its reach along world axis j. With half extents 3 and 1 turned 45 degrees
    // in the x-y plane, x reaches 0.707 * 3 + 0.707 * 1, about 2.83.
    At(extent, j) = std::fabs(axes[0][j]) * halfExtents.x + std::fabs(axes[1][j]) * halfExtents.y +
                    std::fabs(axes[2][j]) * halfExtents.z;
  }
  return {center - extent, center + extent};
}

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float denominator = Vector3::Dot(ab, ab);
  // A segment with no real length has no direction to project on, so its start is the answer.
  if (denominator <= kTiny) return a;
  return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / denominator);
}

void ClosestPointsOnSegments(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1, Vector3& onA,
                             Vector3& onB) {
  Vector3 d1 = a1 - a0;
  Vector3 d2 = b1 - b0;
  Vector3 r = a0 - b0;
  float a = Vector3::Dot(d1, d1);
  float e = Vector3::Dot(d2, d2);
  float f = Vector3::Dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kTiny && e <= kTiny) {
    // both are points
  } else if (a <= kTiny) {
    t = Mathf::Clamp01(f / e);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= kTiny) {
      s = Mathf::Clamp01(-c / a);
    } else {
      float b = Vector3::Dot(d1, d2);
      float denominator = a * e - b * b;
      // Finds the nearest point of the two endless lines and clamps it to the first segment.
      // Parallel lines have no single nearest pair, so s starts at 0 and t follows from it.
      s = denominator > kTiny ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the point on the second segment, so s has to be solved again for that
      // end. For (0, 0, 0) to (10, 0, 0) against (4, 3, 0) to (4, 1, 0), t comes out as 1.5 and is
      // held at 1, and s stays 0.4, giving (4, 0, 0) and (4, 1, 0).
      if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  onA = a0 + d1 * s;
  onB = b0 + d2 * t;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
  if (a.IsRounded() && b.IsRounded()) {
    Vector3 pa;
    Vector3 pb;
    ClosestPointsOnSegments(SegmentStart(a), SegmentEnd(a), SegmentStart(b), SegmentEnd(b), pa, pb);
    float reach = a.radius + b.radius;
    return (pa - pb).SqrMagnitude() <= reach * reach;
  }
  if (a.IsRounded() || b.IsRounded()) {
    const WorldShape& rounded = a.IsRounded() ? a : b;
    const WorldShape& box = a.IsRounded() ? b : a;
    Vector3 p0 = ToBox(box, SegmentStart(rounded));
    // The stored segment is half the core, so it is doubled to reach from start to end.
    Vector3 d = DirectionToBox(box, rounded.segment * 2.0f);
    return SegmentBoxDistanceSq(p0, d, box.halfExtents) <= rounded.radius * rounded.radius;
  }
  return BoxesOverlap(a, b);
}

Vector3 ClosestPoint(const WorldShape& shape, Vector3 p) {
  if (shape.IsRounded()) {
    Vector3 q = ClosestPointOnSegment(p, SegmentStart(shape), SegmentEnd(shape));
    Vector3 d = p - q;
    float sq = d.SqrMagnitude();
    // Points inside come back unchanged, which also keeps the square root below from being zero.
    if (sq <= shape.radius * shape.radius) return p;
    return q + d * (shape.radius / std::sqrt(sq));
  }
  return FromBox(shape, ClampToExtents(ToBox(shape, p), shape.halfExtents));
}

bool Cast(const WorldShape& shape, Vector3 origin, Vector3 direction, float radius,
          float maxDistance, CastHit& hit) {
  return shape.IsRounded() ? CastRounded(shape, origin, direction, radius, maxDistance, hit)
                           : CastBox(shape, origin, direction, radius, maxDistance, hit);
}

SphereContact ContactSphere(Vector3 center, float radius, const WorldShape& shape) {
  SphereContact contact;
  if (shape.IsRounded()) {
    Vector3 q = ClosestPointOnSegment(center, SegmentStart(shape), SegmentEnd(shape));
    Vector3 d = center - q;
    float distance = d.Magnitude();
    // A centre on the core has no direction away from it, so up is used.
    contact.normal = distance > 1e-6f ? d / distance : Vector3::Up();
    contact.separation = distance - radius - shape.radius;
    contact.point = q + contact.normal * shape.radius;
    return contact;
  }
  const Vector3 h = shape.halfExtents;
  Vector3 l = ToBox(shape, center);
  Vector3 q = ClampToExtents(l, h);
  if (q != l) {
    Vector3 d = DirectionFromBox(shape, l - q);
    float distance = d.Magnitude();
    contact.normal = d / distance;
    contact.separation = distance - radius;
    contact.point = FromBox(shape, q);
    return contact;
  }
  // Inside: leave through the nearest face.
  int axis = 0;
  float depth = Mathf::Infinity;
  for (int i = 0; i < 3; ++i) {
    // The depth below the nearer face on this axis; the smallest of the three is the shortest way
    // out.
    float d = h[i] - std::fabs(l[i]);
    if (d < depth) {
      depth = d;
      axis = i;
    }
  }
  float side = l[axis] >= 0.0f ? 1.0f : -1.0f;
  contact.normal = shape.axes[axis] * side;
  // The sphere must travel the depth and then its own radius to come clear. With h = (2, 1, 3), l
  // = (0.5, -0.8, 0) and radius 0.5, the depths are 1.5, 0.2 and 3, so it leaves along negative y
  // with a separation of -0.7.
  contact.separation = -depth - radius;
  At(l, axis) = side * h[axis];
  contact.point = FromBox(shape, l);
  return contact;
}

}  // namespace engine
