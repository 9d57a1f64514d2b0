/*
 * Builds affine transforms and projections and applies them to points and directions. Vectors are
 * columns, so in a product the right-hand matrix acts first and the translation sits in column 3.
 * The builders start from the identity that a default Matrix4 holds and write just the cells that
 * differ, which is why a cell that must become 0 is cleared explicitly. Results go into a fresh
 * matrix, so an operand is never overwritten while it is still being read.
 */
#include "engine/math/Matrix4.h"

#include <cmath>

namespace engine {

Matrix4 Matrix4::Translate(Vector3 t) {
  Matrix4 r;
  r.At(0, 3) = t.x;
  r.At(1, 3) = t.y;
  r.At(2, 3) = t.z;
  return r;
}

Matrix4 Matrix4::Scale(Vector3 s) {
  Matrix4 r;
  r.At(0, 0) = s.x;
  r.At(1, 1) = s.y;
  r.At(2, 2) = s.z;
  return r;
}

// Expects a unit quaternion, since nothing here divides by the length. Each term is a product of
// two components, so q and -q give the same matrix. For 90 degrees about y, y = w = 0.7071, so yy
// = wy = 0.5; cell (0, 2) becomes 1, cell (2, 2) becomes 0, and forward turns into right.
Matrix4 Matrix4::Rotate(Quaternion q) {
  // The rotation matrix of a unit quaternion, written out: the transform refresh of every moving
  // object runs through here.
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4 r;
  r.At(0, 0) = 1 - 2 * (yy + zz);
  r.At(0, 1) = 2 * (xy - wz);
  r.At(0, 2) = 2 * (xz + wy);
  r.At(1, 0) = 2 * (xy + wz);
  r.At(1, 1) = 1 - 2 * (xx + zz);
  r.At(1, 2) = 2 * (yz - wx);
  r.At(2, 0) = 2 * (xz - wy);
  r.At(2, 1) = 2 * (yz + wx);
  r.At(2, 2) = 1 - 2 * (xx + yy);
  return r;
}

// Equals Translate(t) * Rotate(q) * Scale(s) without the two full products: scaling first means
// multiplying the rotation's columns, one factor per column. The translation is written after the
// loop and stays unscaled.
Matrix4 Matrix4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4 r = Rotate(q);
  for (int row = 0; row < 3; ++row) {
    r.At(row, 0) *= s.x;
    r.At(row, 1) *= s.y;
    r.At(row, 2) *= s.z;
  }
  r.At(0, 3) = t.x;
  r.At(1, 3) = t.y;
  r.At(2, 3) = t.z;
  return r;
}

// The vertical field of view is the full angle, hence the half in the tangent; at 90 degrees cot
// is 1. The planes must differ and aspect must not be 0, as both end up in divisors.
Matrix4 Matrix4::Perspective(float fovYDegrees, float aspect, float n, float f) {
  float cot = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
  Matrix4 r;
  r.At(0, 0) = cot / aspect;
  r.At(1, 1) = cot;
  // With n = 1 and f = 3 this row is 2z - 3, and w is z: z = 1 gives -1 / 1 = -1 and z = 3 gives 3
  // / 3 = 1.
  r.At(2, 2) = (f + n) / (f - n);
  r.At(2, 3) = -2.0f * f * n / (f - n);
  // Copies view-space z into w, so the later divide shrinks distant points. The identity's 1 in
  // the corner has to go, or w would be z + 1.
  r.At(3, 2) = 1.0f;
  r.At(3, 3) = 0.0f;
  return r;
}

// Maps each pair of bounds linearly to -1 and 1, so the two bounds of a pair must differ. With l =
// 0 and r = 800 the scale is 0.0025 and the offset -1: x = 0 lands on -1 and x = 800 on 1. The
// last row stays that of the identity, so w remains 1.
Matrix4 Matrix4::Orthographic(float l, float r, float b, float t, float n, float f) {
  Matrix4 o;
  o.At(0, 0) = 2.0f / (r - l);
  o.At(1, 1) = 2.0f / (t - b);
  o.At(2, 2) = 2.0f / (f - n);
  o.At(0, 3) = -(r + l) / (r - l);
  o.At(1, 3) = -(t + b) / (t - b);
  o.At(2, 3) = -(f + n) / (f - n);
  return o;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, col);
      r.At(row, col) = sum;
    }
  }
  return r;
}

// A w of 0, as for a point in the eye plane of a perspective matrix, leaves the result undivided
// instead of producing infinities.
Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
  Vector3 v = MultiplyPoint3x4(p);
  return w != 0.0f ? v / w : v;
}

// Ignores the bottom row, so it equals MultiplyPoint just when that row is (0, 0, 0, 1), as
// Translate, Scale, Rotate and TRS leave it.
Vector3 Matrix4::MultiplyPoint3x4(Vector3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out column 3: a direction turns and scales but does not move.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
          At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4 Matrix4::Transposed() const {
  Matrix4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r.At(row, col) = At(col, row);
  return r;
}

Matrix4 Matrix4::Inverse() const {
  // Cofactor expansion; returns identity for a singular matrix.
  const float* a = m;
  // Collects the adjugate (the transposed cofactors) in the same column-major layout as m;
  // dividing it by the determinant gives the inverse.
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Column 0 of the matrix times row 0 of the adjugate, which reuses four cofactors already
  // computed.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4 r;
  // The limit is absolute, so very small scales count as singular too: a uniform scale of 1e-6 has
  // determinant 1e-18 and is inverted, while 1e-7 gives 1e-21 and returns identity. The caller
  // cannot tell that fallback from a true identity inverse.
  if (std::fabs(det) < 1e-20f) return r;
  float invDet = 1.0f / det;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * invDet;
  return r;
}

}  // namespace engine
