/*
 * Checks that a matrix built from translation, rotation and scale agrees with applying the parts
 * by hand, that its inverse undoes it, and that a perspective matrix maps the near and far planes
 * to the ends of the depth range.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4.h"

using engine::Matrix4;
using engine::Quaternion;
using engine::Vector3;

namespace {

TEST(Matrix4, TrsMatchesTransformingByParts) {
  Vector3 t{1, 2, 3};
  Quaternion r = Quaternion::Euler(10, 20, 30);
  Vector3 s{2, 3, 4};
  Vector3 p{0.5f, -1, 2};
  // Scale comes first, then rotation, then translation; with an uneven scale another order gives a
  // different point.
  Vector3 expected = t + r * Vector3::Scale(s, p);
  Vector3 actual = Matrix4::TRS(t, r, s).MultiplyPoint3x4(p);
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Matrix4, InverseUndoes) {
  Matrix4 m = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Matrix4 identity = m * m.Inverse();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_NEAR(identity.At(row, col), row == col ? 1 : 0, 1e-5f);
}

TEST(Matrix4, PerspectiveMapsNearAndFarToDepthLimits) {
  Matrix4 p = Matrix4::Perspective(60, 1, 1, 100);
  // The view looks along +z, so the near plane at z = 1 lands on -1 and the far plane at z = 100
  // on 1.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 1}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
}

}  // namespace
