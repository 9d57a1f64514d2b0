/*
 * Pins down the rotation conventions that other code relies on, such as axis directions, Euler
 * order and angle range, and then the operations built on them. Most checks rotate a known axis
 * and compare the resulting vector, since the same rotation can be written as different
 * quaternions or angles.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/support/MathAsserts.h"

using engine::Quaternion;
using engine::Vector3;
using testing_support::ExpectNear;

namespace {

TEST(QuaternionConventions, YawOfNinetyTurnsForwardIntoRight) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  // Pitch +90 turns forward down, roll +90 turns right up (left-handed, y up).
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(QuaternionConventions, EulerIsAppliedZThenXThenY) {
  // In a product the rightmost factor acts first, so this turns about z, then x, then y.
  Quaternion composed = Quaternion::AngleAxis(45, Vector3::Up()) *
                        Quaternion::AngleAxis(30, Vector3::Right()) *
                        Quaternion::AngleAxis(60, Vector3::Forward());
  Quaternion euler = Quaternion::Euler(30, 45, 60);
  // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(composed, euler)), 1.0f, 1e-6f);
}

TEST(QuaternionConventions, EulerAnglesRoundTripAndReadBackInZeroTo360) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  // Angles come back within 0 to 360, with 360 itself excluded: -30 reads as 330, -90 as 270 and
  // 360 as 0.
  const Case cases[] = {
      {{30, 45, 60}, {30, 45, 60}}, {{0, -30, 0}, {0, 330, 0}}, {{-10, 200, -90}, {350, 200, 270}},
      {{0, 0, 0}, {0, 0, 0}},       {{0, 360, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).EulerAngles();
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectNear(e, c.out, 2e-3f);
    for (float a : {e.x, e.y, e.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
  }
}

TEST(QuaternionConventions, GimbalLockStillReproducesTheRotation) {
  // At a pitch of 90 yaw and roll turn about the same line, so many angle pairs describe one
  // rotation. The angles read back may differ from 30 and 20; two rotated axes are compared
  // instead, which fix the whole rotation.
  Quaternion q = Quaternion::Euler(90, 30, 20);
  Quaternion back = Quaternion::Euler(q.EulerAngles());
  ExpectNear(back * Vector3::Forward(), q * Vector3::Forward(), 1e-3f);
  ExpectNear(back * Vector3::Right(), q * Vector3::Right(), 1e-3f);
}

TEST(QuaternionOperations, LookRotationPointsForwardAlongTheDirection) {
  Vector3 direction = Vector3{1, 1, 2}.Normalized();
  Quaternion q = Quaternion::LookRotation(direction);
  ExpectNear(q * Vector3::Forward(), direction);
  // A right axis at a right angle to world up means the view is level.
  EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);  // no roll
  ExpectNear(Quaternion::LookRotation(Vector3::Right()).EulerAngles(), {0, 90, 0}, 1e-3f);
  // Looking straight up still gives a valid rotation.
  ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

TEST(QuaternionOperations, FromToRotationIncludingOppositeVectors) {
  ExpectNear(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Forward(),
             Vector3::Right());
  // Opposite vectors have a zero cross product and so give no axis to turn about. Many half turns
  // are correct, so only the rotated vector is checked.
  ExpectNear(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(),
             Vector3::Down());
}

TEST(QuaternionOperations, AngleInverseAndInterpolation) {
  Quaternion a = Quaternion::Euler(0, 10, 0);
  Quaternion b = Quaternion::Euler(0, 100, 0);
  // The two yaws, 10 and 100, are 90 degrees apart, which gives the numbers below: halfway is 10 +
  // 45 = 55, and 30 degrees along is 40.
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, a), 0.0f, 1e-6f);
  ExpectNear((Quaternion::Inverse(b) * b) * Vector3::Forward(), Vector3::Forward());
  EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerAngles().y, 55.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Lerp(a, b, 2.0f).EulerAngles().y, 100.0f, 1e-3f);  // factor clamped
  EXPECT_NEAR(Quaternion::RotateTowards(a, b, 30.0f).EulerAngles().y, 40.0f, 1e-3f);
  // A limit larger than the remaining angle stops at the target instead of turning past it.
  EXPECT_NEAR(Quaternion::RotateTowards(a, b, 500.0f).EulerAngles().y, 100.0f, 1e-3f);
}

}  // namespace
