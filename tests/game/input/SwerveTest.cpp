// Steering on the player template: flat road curve (resolution 100), 0.01 units per pixel on a
// 1080-pixel screen, a dead zone of 2 pixels and a bound of 3.5.
#include <cmath>

#include "engine/publisher/KitStorage.h"
#include "engine/publisher/PublisherKit.h"
#include "game/analytics/PublisherExtension.h"
#include "game/input/HorizontalSwerveInputController.h"
#include "tests/game/input/PlayerScene.h"

namespace {

using input_testing::PlayerScene;
using TolvekCore::InputSystem::HorizontalSwerveInputController;

// Sample i of the flat curve lifted by its offset: x = 0.07 i - 3.5, y = 0.1.
float QuantisedX(float internalX) {
  const float step = 7.0f / 100.0f;
  const int i = static_cast<int>((static_cast<double>(internalX) + 3.5) / 7.0 * 100.0);
  return step * static_cast<float>(i) - 3.5f;
}

class SwerveTest : public PlayerScene {
 protected:
  HorizontalSwerveInputController& Controller() {
    return *ModelHolder().GetGameObject().GetComponent<HorizontalSwerveInputController>();
  }
  void ExpectHolderAt(float internalX) {
    EXPECT_NEAR(Controller().CurrentPos().x, internalX, 1e-5f);
    EXPECT_NEAR(ModelHolder().LocalPosition().x, QuantisedX(internalX), 1e-5f);
    EXPECT_NEAR(ModelHolder().LocalPosition().y, 0.1f, 1e-5f);
  }
};

TEST_F(SwerveTest, ADragMovesTheHolderToTheQuantisedCurvePointFromTheSecondFrame) {
  Load("StraightRoad.json");
  Frame({Down(540.0f)});
  ExpectHolderAt(0.0f);  // the press only starts the touch
  Frame({Move(640.0f)});
  ExpectHolderAt(1.0f);
  EXPECT_NEAR(ModelHolder().LocalPosition().x, 0.98f, 1e-5f);
}

TEST_F(SwerveTest, DraggingOnClampsAtTheBoundAndALeftDragLeavesItAtOnce) {
  Load("StraightRoad.json");
  Frame({Down(540.0f)});
  for (float x = 740.0f; x <= 1080.0f; x += 200.0f) Frame({Move(x)});
  Frame({Move(1080.0f)});
  Frame({Move(900.0f)});
  Frame({Move(1080.0f)});
  Frame({Move(1079.0f)});  // inside the dead zone: nothing
  ExpectHolderAt(3.5f);
  Frame({Move(1000.0f)});
  EXPECT_LT(Controller().CurrentPos().x, 3.5f);
}

TEST_F(SwerveTest, AWiderScreenMovesAsFarForTheSameFractionOfIt) {
  Load("StraightRoad.json", 2160);
  Frame({Down(1080.0f, 3000.0f)});
  Frame({Move(1280.0f, 3000.0f)});
  ExpectHolderAt(1.0f);
}

TEST_F(SwerveTest, SlowDragsAccumulateToTheDeadZoneAndADiagonalCountsItsFullLength) {
  Load("StraightRoad.json");
  Frame({Down(540.0f)});
  Frame({Move(541.0f)});
  ExpectHolderAt(0.0f);
  Frame({Move(542.0f)});  // 2 pixels from the anchor at the press
  ExpectHolderAt(0.02f);
  Frame({Move(572.0f, 1540.0f)});  // 30 across, 40 down: 50 pixels
  ExpectHolderAt(0.52f);
}

TEST_F(SwerveTest, RemoteValuesOverrideTheSensitivityAndTheDeadZone) {
  engine::publisher::MemoryKitStorage storage;
  engine::publisher::PublisherKit::Shared().Reset();
  TolvekCore::PublisherExtension::ClearForNewSession();
  storage.WriteFile(engine::publisher::PublisherKit::kRemoteConfigFile,
                    R"({"IS_min_distance_to_move": 0.02, "IS_min_swerve_delta": 10})");
  engine::publisher::PublisherKit::Shared().Start(storage);
  Load("StraightRoad.json");
  Frame({Down(540.0f)});
  Frame({Move(549.0f)});  // inside the remote dead zone of 10 pixels
  ExpectHolderAt(0.0f);
  Frame({Move(590.0f)});
  ExpectHolderAt(1.0f);  // 50 pixels at 0.02
  engine::publisher::PublisherKit::Shared().Reset();
  TolvekCore::PublisherExtension::ClearForNewSession();
}

TEST_F(SwerveTest, OnACurvedRoadTheTargetRidesUpTheSideAndRollsWithItWithoutYawing) {
  Load("StraightRoad.json");
  auto& follower = *Find("Player/CameraFollower")
                        .GetGameObject()
                        .GetComponent<HorizontalSwerveInputController>();
  follower.SetCartesian(library.Load<TolvekGame::Utility::CartesianGetter>("road/CurvedRoad.json"));
  follower.SetCartesianAfterChange();
  Frame({Down(540.0f)});
  Frame({Move(740.0f)});
  engine::Transform& target = Find("Player/CameraFollower");
  // Sample 78: x = 1.96 on tan(x^2 / 20) * 1.5, lifted 0.1 along the normal.
  EXPECT_GT(target.LocalPosition().y, 0.3f);
  const engine::Vector3 euler = target.LocalEulerAngles();
  EXPECT_EQ(euler.y, 0.0f);  // this controller does not yaw
  EXPECT_GT(euler.z, 10.0f);
  EXPECT_LT(euler.z, 40.0f);
  Frame({Move(140.0f)});  // to the left side: the roll turns the other way
  EXPECT_GT(target.LocalEulerAngles().z, 320.0f);
}

TEST_F(SwerveTest, NothingMovesWithUIUnderTheFinger) {
  Load("StraightRoad.json");
  AddFullScreenUI();
  Frame({Down(540.0f)});
  Frame({Move(640.0f)});
  Frame({Move(900.0f)});
  ExpectHolderAt(0.0f);
}

TEST_F(SwerveTest, TheStoreStateStopsSteeringAndAnyOtherStateRestoresIt) {
  Load("StraightRoad.json");
  state->ChangeGameState(GameState::Store);
  Frame({Down(540.0f)});
  Frame({Move(640.0f)});
  ExpectHolderAt(0.0f);
  Controller().DisableInput = true;         // another caller's stop...
  state->ChangeGameState(GameState::Init);  // ...is lifted by any state but Store
  EXPECT_FALSE(Controller().DisableInput);
  Frame({Move(740.0f)});
  Frame({Move(840.0f)});
  ExpectHolderAt(1.0f);
}

TEST_F(SwerveTest, TheYawFollowsTheDragAndReturnsToStraight) {
  Load("StraightRoad.json");
  Frame({Down(540.0f)});
  for (int i = 1; i <= 5; ++i) Frame({Move(540.0f + 20.0f * static_cast<float>(i))});
  const float yaw = ModelHolder().LocalEulerAngles().y;
  EXPECT_GT(yaw, 1.0f);
  EXPECT_LT(yaw, 30.0f);
  Frame({Up(640.0f)});
  Frames(120);
  const float back = ModelHolder().LocalEulerAngles().y;
  EXPECT_LT(std::min(back, 360.0f - back), 0.05f);
}

}  // namespace
