#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// 4x4 matrix in column-major order, as GL expects it: m[column * 4 + row].
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 Identity() { return {}; }
  static Matrix4 Translate(Vector3 t);
  static Matrix4 Scale(Vector3 s);
  static Matrix4 Rotate(Quaternion q);
  static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
  // Left-handed perspective projection looking along +z, depth mapped to [-1, 1].
  static Matrix4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                              float farPlane);

  float& At(int row, int column) { return m[column * 4 + row]; }
  float At(int row, int column) const { return m[column * 4 + row]; }

  Matrix4 operator*(const Matrix4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the projective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4 Inverse() const;
  Matrix4 Transposed() const;
};

}  // namespace engine
