/*
 * Builds rotations from axes, angles and directions, blends between them and converts them back to
 * Euler angles. Degenerate input, such as a zero axis or a zero quaternion, yields the identity
 * rather than NaN; this leans on Vector3::Normalized returning an exact zero vector for tiny
 * input. Since q and -q are the same rotation, comparing and blending look at the sign of the dot
 * product to stay on the short arc. Angles are in degrees at the interface and radians inside.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Matrix4.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Converts an orthonormal basis to a quaternion. Each branch takes the root for a component that
// is large enough, so s, four times that component, stays well away from 0 as a divisor. For a
// half turn about y the trace is -1 and m11 is largest: s = 4, y = 1 and w = 0.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // Columns are right, up, forward.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

// fmod keeps the sign of its input, so negative results are moved up one turn: -90 becomes 270,
// and 725 becomes 5.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative number can round up to exactly 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

Vector3 AnyPerpendicular(Vector3 v) {
  Vector3 axis = Vector3::Cross(Vector3::Right(), v);
  // The cross product with right vanishes when v lies along x; up is then certain to be
  // perpendicular enough.
  if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), v);
  return axis.Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return Identity();
  // A quaternion holds half the angle: 90 degrees about up gives y = w = 0.7071.
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
         AngleAxis(zDeg, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  // The operand order fits the left-handed frame: up x forward is right, and below forward x right
  // is up. Swapping either pair would mirror the basis.
  Vector3 r = Vector3::Cross(up, f);
  // 1e-10 is the square of the 1e-5 length at which Normalized gives up. A zero up vector ends
  // here as well.
  if (r.SqrMagnitude() < 1e-10f) {
    // Looking along the up vector: any right perpendicular to forward will do.
    return FromToRotation(Vector3::Forward(), f);
  }
  r = r.Normalized();
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return Identity();
  // For opposite directions the cross product and 1 + d both vanish, so the axis has to be picked
  // separately.
  if (d <= -1.0f + 1e-6f) return AngleAxis(180.0f, AnyPerpendicular(a));
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin(angle) and w is 1 + cos(angle), which is the half-angle
  // quaternion up to scale, so normalising replaces the trigonometry. Forward to right gives (0,
  // 1, 0, 1), which becomes 90 degrees about up.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // Rotations less than about 0.16 degrees apart read as exactly 0, which makes RotateTowards snap
  // to its target.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float n = Dot(q, q);
  if (n == 0.0f) return Identity();
  // Dividing the conjugate by the squared length also inverts a quaternion that is not of unit
  // length.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalized() const {
  float n = std::sqrt(Dot(*this, *this));
  if (n < 1e-12f) return Identity();
  return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // Take the short way round.
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                    a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t}
      .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosTheta = Dot(a, b);
  if (cosTheta < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // Near-equal rotations would divide by a sine close to 0; over so short an arc the straight
  // blend is practically the same.
  if (cosTheta > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(cosTheta);
  float sinTheta = std::sin(theta);
  // For rotations 90 degrees apart theta is 45 degrees, and t = 0.5 gives both weights 0.3827 /
  // 0.7071 = 0.541.
  float wa = std::sin((1.0f - t) * theta) / sinTheta;
  float wb = std::sin(t * theta) / sinTheta;
  return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                    wa * a.w + wb * b.w}
      .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. Only the upper end is capped: a negative
  // limit gives a negative t and turns away from the target.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const {
  Matrix4 r = Matrix4::Rotate(Normalized());
  // For the y-x-z order cell (1, 2) is -sin(x). Rounding can push it just past 1, where asin would
  // return NaN.
  float sx = Mathf::Clamp(-r.At(1, 2), -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey;
  float ez;
  if (std::fabs(sx) < 0.9999f) {
    ey = std::atan2(r.At(0, 2), r.At(2, 2));
    ez = std::atan2(r.At(1, 0), r.At(1, 1));
  } else {
    // Gimbal lock: put all of the remaining turn into y.
    ey = std::atan2(-r.At(2, 0), r.At(0, 0));
    // With x at a quarter turn, y and z turn about the same axis, so only their combination can be
    // recovered.
    ez = 0.0f;
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
          WrapDegrees(ez * Mathf::Rad2Deg)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vector3 q{x, y, z};
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

}  // namespace engine
