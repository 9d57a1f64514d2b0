/*
 * Checks small scene components by building them in a test world, moving or removing what they
 * depend on, and running a frame or two. The follower tests share one leader object, and they
 * place it before or after the follower is built depending on whether a starting offset matters.
 * The remaining tests cover continuous rotation in local and world space, a component that removes
 * itself, and the side checks between two transforms.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/motion/AutoBasicRotation.h"
#include "game/motion/CartesianFormulaViewer.h"
#include "game/motion/DotHelper.h"
#include "game/motion/TargetFollower.h"
#include "tests/game/motion/SceneFixture.h"

namespace TolvekCore::Helpers {
namespace {

using engine::Vector3;

class MotionComponentsTest : public motiontest::SceneFixture {
 protected:
  // Follows on x alone from (0, 5, 5), so a y or z other than 5 shows that an axis was copied that
  // should not be.
  TargetFollower* Follower(Utility::UpdateType updateType, bool keepOffset) {
    return Build<TargetFollower>(
        [&](TargetFollower& f) {
          f.target = leader;
          f.updateType = updateType;
          f.keepOffset = keepOffset;
          f.followX = true;
        },
        {0, 5, 5});
  }

  // The base class is constructed first, so its world already exists when this initialiser runs.
  engine::GameObject* leader = world.CreateObject("Leader");
};

TEST_F(MotionComponentsTest, FollowerCopiesOnlyTheChosenAxes) {
  TargetFollower* follower = Follower(Utility::UpdateType::Normal, false);
  leader->GetTransform().SetPosition({3, 7, 9});
  world.RunFrame(0.25f);
  EXPECT_EQ(follower->GetTransform().Position(), Vector3(3, 5, 5));
}

TEST_F(MotionComponentsTest, FollowerKeepsTheStartingOffset) {
  // The leader must be placed before the follower is built, because the offset is taken then: 0 -
  // 2 = -2. With the leader at 10 the follower ends at 8.
  leader->GetTransform().SetPosition({2, 0, 0});
  TargetFollower* follower = Follower(Utility::UpdateType::Late, true);
  leader->GetTransform().SetPosition({10, 0, 0});
  world.RunFrame(0.25f);
  EXPECT_EQ(follower->GetTransform().Position(), Vector3(8, 5, 5));
}

TEST_F(MotionComponentsTest, FollowerTickKinds) {
  TargetFollower* fixed = Follower(Utility::UpdateType::Fixed, false);
  TargetFollower* none = Follower(Utility::UpdateType::Empty, false);
  EXPECT_NE(fixed->GetComponent<TargetFollower::FixedUpdateFollower>(), nullptr);
  // Empty is a valid choice that adds no ticking component, so this follower stays at x = 0 below.
  // An out-of-range value also adds none.
  EXPECT_EQ(none->GetComponent<TargetFollower::UpdateFollowerBase>(), nullptr);

  engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
  TargetFollower* broken = Follower(static_cast<Utility::UpdateType>(5), false);
  engine::Log::SetSink({});
  EXPECT_EQ(broken->GetComponent<TargetFollower::UpdateFollowerBase>(), nullptr);

  leader->GetTransform().SetPosition({4, 0, 0});
  world.RunFrame(0.02f);
  EXPECT_EQ(fixed->GetTransform().Position().x, 4);
  EXPECT_EQ(none->GetTransform().Position().x, 0);
}

TEST_F(MotionComponentsTest, FollowerOutlivesItsTarget) {
  TargetFollower* follower = Follower(Utility::UpdateType::Normal, false);
  // The follower still refers to the destroyed leader, so its ticks must notice that and leave the
  // position alone.
  world.Destroy(leader);
  world.RunFrame(0.25f);
  world.RunFrame(0.25f);
  EXPECT_EQ(follower->GetTransform().Position(), Vector3(0, 5, 5));
}

TEST_F(MotionComponentsTest, AutoRotationSpinsInTheChosenSpace) {
  AutoBasicRotation* local = Build<AutoBasicRotation>([](AutoBasicRotation& r) {
    r.GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
    r.rotateVector = {0, 40, 0};
  });
  AutoBasicRotation* global = Build<AutoBasicRotation>([](AutoBasicRotation& r) {
    r.GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
    r.rotateVector = {0, 40, 0};
    r.rotateSpace = AutoBasicRotation::SpaceEnum::World;
  });
  Frames(2, 0.25f);
  const engine::Quaternion start = engine::Quaternion::Euler(0, 0, 90);
  // 40 degrees per second for 0.5 s make 20 degrees. The factor order separates the spaces: the
  // turn goes on the right for local and on the left for world.
  const engine::Quaternion turn = engine::Quaternion::AngleAxis(20, Vector3::Up());
  EXPECT_LT(engine::Quaternion::Angle(local->GetTransform().Rotation(), start * turn), 0.01f);
  EXPECT_LT(engine::Quaternion::Angle(global->GetTransform().Rotation(), turn * start), 0.01f);
}

TEST_F(MotionComponentsTest, FormulaViewerRemovesItself) {
  engine::GameObject* object = world.CreateObject("Viewer");
  object->AddComponent<CartesianFormulaViewer>();
  world.RunFrame(0.25f);
  // The component is gone after one frame, while its object remains and can still be queried.
  EXPECT_EQ(object->GetComponent<CartesianFormulaViewer>(), nullptr);
}

TEST_F(MotionComponentsTest, DotHelperSides) {
  engine::Transform& you = world.CreateObject("You")->GetTransform();
  engine::Transform& target = world.CreateObject("Target")->GetTransform();
  target.SetPosition({1, 0, 1});
  EXPECT_TRUE(DotHelper::CheckInFront(you, target));
  EXPECT_TRUE(DotHelper::CheckInLeft(you, target));  // +x: see the header
  target.SetPosition({-1, 0, -1});
  EXPECT_FALSE(DotHelper::CheckInFront(you, target));
  EXPECT_FALSE(DotHelper::CheckInLeft(you, target));
  // Straight to the side, the dot product with the forward axis is 0, so the front check has to
  // include zero.
  target.SetPosition({3, 0, 0});
  EXPECT_TRUE(DotHelper::CheckInFront(you, target));  // level with you counts as in front
}

}  // namespace
}  // namespace TolvekCore::Helpers
