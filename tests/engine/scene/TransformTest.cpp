/*
 * Checks transforms in a fresh world per test: axis directions, poses composed through a parent,
 * reparenting, moves and turns in self or world space, and hierarchy lookups. The expected values
 * are worked out by hand on quarter turns, where a yaw of 90 carries world forward onto world
 * right and world right onto world back. A pose set on a parent must show in children read
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/support/MathAsserts.h"

using engine::Quaternion;
using engine::Space;
using engine::Transform;
using engine::Vector3;
using testing_support::ExpectNear;

namespace {

class TransformTest : public ::testing::Test {
 protected:
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return world.CreateObject(name, parent)->GetTransform();
  }
  engine::World world;
};

TEST_F(TransformTest, DirectionsFollowTheConventions) {
  Transform& t = Make("t");
  t.SetEulerAngles({0, 90, 0});
  ExpectNear(t.Forward(), Vector3::Right());
  ExpectNear(t.Right(), Vector3::Back());
  ExpectNear(t.Up(), Vector3::Up());
  t.SetEulerAngles({0, -30, 0});
  // Angles read back as their positive equivalent: -30 + 360 = 330.
  EXPECT_NEAR(t.EulerAngles().y, 330.0f, 1e-3f);
}

TEST_F(TransformTest, ChildWorldPoseComposesParentPositionRotationAndScale) {
  Transform& parent = Make("parent");
  Transform& child = Make("child", &parent);
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({0, 0, 1});
  // Scale, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and
  // lands at (12, 0, 0).
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), Vector3::Right());
  ExpectNear(child.LossyScale(), {2, 2, 2});
  ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
  ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(parent.InverseTransformDirection(Vector3::Right()), Vector3::Forward());

  // Moving the parent moves the child (cached world values are refreshed).
  parent.SetPosition({0, 5, 0});
  ExpectNear(child.Position(), {2, 5, 0});
  child.SetPosition({0, 5, 4});
  // The inverse path: the offset (0, 0, 4) from the parent turns back to (-4, 0, 0), then halves.
  ExpectNear(child.LocalPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
  Transform& parent = Make("parent");
  parent.SetPosition({5, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  Transform& a = Make("a");
  a.SetPosition({1, 2, 3});
  a.SetParent(&parent, true);
  ExpectNear(a.Position(), {1, 2, 3});
  EXPECT_EQ(parent.ChildCount(), 1u);

  Transform& b = Make("b");
  b.SetLocalPosition({0, 0, 1});
  b.SetParent(&parent, false);
  // With false the local (0, 0, 1) is kept and reread under the parent: turned to (1, 0, 0), plus
  // 5.
  ExpectNear(b.Position(), {6, 0, 0});

  b.SetParent(nullptr, true);
  ExpectNear(b.Position(), {6, 0, 0});
  EXPECT_EQ(b.Parent(), nullptr);
  EXPECT_EQ(parent.ChildCount(), 1u);
  // A cycle is refused.
  parent.SetParent(&a);
  EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
  Transform& t = Make("t");
  t.SetEulerAngles({0, 90, 0});
  t.Translate({0, 0, 1});  // self: along its own forward, which is world right
  ExpectNear(t.Position(), {1, 0, 0});
  t.Translate({0, 0, 1}, Space::World);
  ExpectNear(t.Position(), {1, 0, 1});
  t.Rotate(Vector3::Right(), 90.0f, Space::World);
  ExpectNear(t.Right(), Vector3::Up());
  ExpectNear(t.Up(), Vector3::Forward());
  Transform& s = Make("s");
  s.Rotate(Vector3::Up(), 90.0f);
  s.Rotate(Vector3::Right(), 90.0f, Space::Self);  // pitch about its own right (world back)
  // A pitch about world right would leave forward unchanged, since it already lies on that axis,
  // so this tells the two spaces apart.
  ExpectNear(s.Forward(), Vector3::Down());
}

TEST_F(TransformTest, LookAtAndChildrenLookup) {
  Transform& root = Make("root");
  Transform& arm = Make("arm", &root);
  Transform& hand = Make("hand", &arm);
  EXPECT_EQ(root.Find("arm/hand"), &hand);
  EXPECT_EQ(root.Find("arm/foot"), nullptr);
  EXPECT_TRUE(hand.IsChildOf(root));
  hand.SetPosition({0, 0, 0});
  hand.LookAt({0, 0, -5});
  ExpectNear(hand.Forward(), Vector3::Back());
  Make("second", &root).SetAsFirstSibling();
  // The new first sibling pushes arm from index 0 to 1.
  EXPECT_EQ(arm.GetSiblingIndex(), 1u);
}

}  // namespace
