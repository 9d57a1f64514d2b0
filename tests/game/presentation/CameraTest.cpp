/*
 * Tests the camera managers: the one that drives a rig of virtual cameras through an animator, the
 * manual one that switches camera objects on and off, and the constructor that creates a manager
 * from a blueprint. The fixture supplies a world with a main camera and a target, and BuildRig
 * adds a full rig when a test needs it. State changes show at once in the manager's fields, while
 * the live camera and the timed sequences move on only as frames run. Expected warnings are read
 * by capturing the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/presentation/CameraConstructor.h"
#include "game/presentation/ManualCameraManager.h"
#include "game/presentation/StateDrivenCameraManager.h"

using TolvekCore::Managers::AspectRatioValues;
using TolvekCore::Managers::CameraConstructor;
using TolvekCore::Managers::ManualCameraManager;
using TolvekCore::Managers::StateDrivenCameraManager;
using TolvekCore::Managers::TolvekCameraState;

namespace {

// Timed tests count in these frames: 30 of them are 0.5 s and 60 are 1 s.
constexpr float kFrame = 1.0f / 60.0f;

// Captures the log's lines while it lives.
struct LogLines {
  std::vector<std::string> lines;
  // The log is shared by the whole process and the sink holds a pointer to this object, so the
  // object must stay in place while it listens. The level goes down to Debug so that no message is
  // filtered out.
  LogLines() {
    engine::Log::SetEnabled(true);
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view message) {
      lines.emplace_back(message);
    });
  }
  // The sink is removed before the lines it writes to are destroyed. The level and the switch are
  // set to Info and off, whatever they were before.
  ~LogLines() {
    engine::Log::SetSink({});
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    engine::Log::SetEnabled(false);
  }
};

// A main camera and a state-driven rig with one child camera and one animator state per camera
// state, as the camera template authors them.
struct CameraScene : ::testing::Test {
  engine::World world;
  engine::Camera* main = nullptr;
  engine::GameObject* target = nullptr;

  // The screen size is set before a manager exists, because aspect-dependent positions are worked
  // out from it.
  void SetUp() override {
    world.GetInput().SetScreenSize({1080, 1920});
    main = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    target = world.CreateObject("Target");
  }

  // Each frame starts with empty input, so time is the only thing that moves the scene on.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.GetInput().BeginFrame({});
      world.RunFrame(kFrame);
    }
  }

  // Returns a rig that is ready to use. The manager belongs to the rig object in the world, so the
  // reference is good for as long as that object lives.
  StateDrivenCameraManager& BuildRig() {
    engine::GameObject* rigObject = world.CreateObject("CameraManager");
    engine::StateDrivenCamera* rig = nullptr;
    {
      // The scope holds back the awakening of the new components until its closing brace. The rig
      // then awakes with its animator and its instructions in place, and the manager is added
      // after that.
      engine::World::ConstructionScope scope(world);
      auto* animator = rigObject->AddComponent<engine::Animator>();
      rig = rigObject->AddComponent<engine::StateDrivenCamera>();
      rig->animatedTarget = animator;
      // The nine states are made in the order of their numbers, so a state's number is also its
      // camera's index: Preparing is 0, Game is 2 and Special3 is 8.
      for (int i = 0; i <= 8; ++i) {
        std::string name(TolvekCore::Managers::CameraStateName(static_cast<TolvekCameraState>(i)));
        animator->AddState(name);
        auto* camera = world.CreateObject(name + "Camera", &rigObject->GetTransform())
                           ->AddComponent<engine::VirtualCamera>();
        // The name ties the animator state to its camera, so both must be built from the same
        // string.
        rig->instructions.push_back({name, camera});
      }
    }
    auto* manager = rigObject->AddComponent<StateDrivenCameraManager>();
    manager->Construct();
    return *manager;
  }
};

TEST_F(CameraScene, TheRigStartsInPreparingWithOneCameraPerStateAndTheMainCameraGetsABrain) {
  StateDrivenCameraManager& cameras = BuildRig();
  EXPECT_EQ(cameras.VirtualCameraList().size(), 9u);
  EXPECT_EQ(cameras.CurrentState, TolvekCameraState::Preparing);
  EXPECT_NE(main->GetGameObject().GetComponent<engine::CameraBrain>(), nullptr);
  EXPECT_EQ(cameras.GetCameraByState(TolvekCameraState::Special3), cameras.VirtualCameraList()[8]);
  EXPECT_EQ(cameras.MainCamera(), main);

  // The manager sets the state at once, but the rig takes up its live child during a frame, so one
  // must run before the check. GetCameraByState without an argument gives the current state's
  // camera.
  cameras.ChangeCameraState(TolvekCameraState::Game);
  Frames(1);
  EXPECT_EQ(cameras.StateDriven()->LiveChild(), cameras.VirtualCameraList()[2]);
  EXPECT_EQ(cameras.GetCameraByState(), cameras.VirtualCameraList()[2]);
}

// A forced change sets the blend time to 0, so the view jumps instead of gliding. With the last
// argument false, the camera takes both the position and the rotation of the target.
TEST_F(CameraScene, AForcedStateCutsToTheTarget) {
  StateDrivenCameraManager& cameras = BuildRig();
  target->GetTransform().SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(0, 90, 0));
  engine::VirtualCamera& bonus = *cameras.GetCameraByState(TolvekCameraState::Bonus);
  cameras.ChangeForcedCameraState(TolvekCameraState::Bonus, &target->GetTransform(), false);
  EXPECT_EQ(cameras.CurrentState, TolvekCameraState::Bonus);
  EXPECT_FLOAT_EQ(cameras.StateDriven()->defaultBlendTime, 0.0f);
  EXPECT_EQ(bonus.GetTransform().Position(), engine::Vector3(1, 2, 3));
  EXPECT_NEAR(bonus.GetTransform().EulerAngles().y, 90.0f, 1e-3f);

  // Keeping the offset: at the target plus the camera's follow offset, in its own rotation.
  engine::VirtualCamera& finish = *cameras.GetCameraByState(TolvekCameraState::Finish);
  finish.followOffset = {0, 5, -8};
  const engine::Quaternion own = finish.GetTransform().Rotation();
  cameras.ChangeForcedCameraState(TolvekCameraState::Finish, &target->GetTransform(), true);
  // The target at (1, 2, 3) plus the offset (0, 5, -8) gives (1, 7, -5). The target is turned by
  // 90 degrees, yet the offset is added along the world axes and not turned with it.
  EXPECT_EQ(finish.GetTransform().Position(), engine::Vector3(1, 7, -5));
  EXPECT_EQ(finish.GetTransform().Rotation(), own);

  // Without a target the rig's follow target serves; the short form does not record the state.
  cameras.StateDriven()->SetFollow(&target->GetTransform());
  cameras.ChangeForcedCameraState(TolvekCameraState::Special1);
  EXPECT_EQ(cameras.CurrentState, TolvekCameraState::Finish);
  EXPECT_EQ(cameras.GetCameraByState(TolvekCameraState::Special1)->GetTransform().Position(),
            engine::Vector3(1, 2, 3));
}

// Four positions are given, told apart by x, so the camera's x shows which one was chosen.
TEST_F(CameraScene, TheAspectPositionFollowsTheScreenShape) {
  StateDrivenCameraManager& cameras = BuildRig();
  AspectRatioValues values;
  values.aspect1.position = {1, 0, 0};
  values.aspect2.position = {2, 0, 0};
  values.aspect3.position = {3, 0, 0};
  values.aspect4.position = {4, 0, 0};
  cameras.aspectRatioValuesMap.TryAdd(TolvekCameraState::Game, values);
  struct Case {
    engine::Vector2Int screen;
    float x;
  };
  // Height over width decides: 2280 / 1080 is about 2.11 and picks the second position, 1024 / 768
  // is about 1.33 and picks the fourth, and 2160 / 1080 is 2 and picks the first. The shape is
  // read at each call, so a new screen size counts from the next change.
  for (Case c : {Case{{1080, 2280}, 2}, Case{{768, 1024}, 4}, Case{{1080, 2160}, 1}}) {
    world.GetInput().SetScreenSize(c.screen);
    cameras.ChangeCameraStateWithAutoAspectRatio(TolvekCameraState::Game);
    EXPECT_FLOAT_EQ(cameras.GetCameraByState()->GetTransform().Position().x, c.x)
        << c.screen.x << "x" << c.screen.y;
  }
  // Capturing starts here so that the list holds just the lines of the next call, which asks for a
  // state with no entry in the map.
  LogLines log;
  cameras.ChangeCameraStateWithAutoAspectRatio(TolvekCameraState::Bonus);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Cannot find Bonus camera aspect ratio"}));
  // The last case left the Game camera at x = 1, so a position of zero shows that the state did
  // change to Bonus and that its camera was not moved.
  EXPECT_EQ(cameras.GetCameraByState()->GetTransform().Position(), engine::Vector3::Zero());
}

// A sequence blends to a state and target, holds there, then blends to the closing state and puts
// the old blend time back. The 0.7 set first is the value to look for at the end.
TEST_F(CameraScene, FollowForAWhileHoldsThenReturnsAndANewOneCutsTheOldShort) {
  StateDrivenCameraManager& cameras = BuildRig();
  cameras.ChangeEaseInOutTime(0.7f);
  std::vector<std::string> events;
  // Each handler writes down its event's name, so the list shows both which events fired and in
  // what order. The handlers stay attached for the rest of the test.
  auto record = [&](TolvekCore::ManagerEvent<>& event) {
    event.Add([&events, &event] { events.emplace_back(event.Name()); });
  };
  record(cameras.OnCameraAtNewFollowTarget);
  record(cameras.OnCameraAtNewState);
  record(cameras.OnCameraAtOldFollowTarget);
  record(cameras.OnCameraAtOldState);
  cameras.ChangeCameraFollowForAWhile(TolvekCameraState::Bonus, &target->GetTransform(), 1.0f, 0.5f,
                                      TolvekCameraState::Game);
  EXPECT_EQ(cameras.CurrentState, TolvekCameraState::Bonus);
  EXPECT_FLOAT_EQ(cameras.StateDriven()->defaultBlendTime, 0.5f);
  // The new target is given to the rig's other cameras too, here to Preparing, which takes no part
  // in the sequence.
  EXPECT_EQ(cameras.GetCameraByState(TolvekCameraState::Preparing)->follow.Get(), target);
  // The blend of 0.5 s ends after 30 frames and fires the two arrival events. The hold of 1 s ends
  // after 60 more and starts the way back, and the last 30 bring the two return events and the
  // blend time of 0.7.
  Frames(30);
  EXPECT_EQ(events, (std::vector<std::string>{"OnCameraAtNewFollowTarget", "OnCameraAtNewState"}));
  Frames(60);
  EXPECT_EQ(cameras.CurrentState, TolvekCameraState::Game);
  Frames(30);
  EXPECT_EQ(events.size(), 4u);
  EXPECT_EQ(events[2], "OnCameraAtOldFollowTarget");
  EXPECT_FLOAT_EQ(cameras.StateDriven()->defaultBlendTime, 0.7f);

  // A second sequence stops the first where it is: its blend time is not restored.
  cameras.ChangeCameraFollowForAWhile(TolvekCameraState::Bonus, nullptr, 1.0f, 0.25f,
                                      TolvekCameraState::Game);
  // After 20 frames, about 0.33 s, the first sequence is past its blend of 0.25 s and still
  // holding.
  Frames(20);
  cameras.ChangeCameraAimForAWhile(TolvekCameraState::Finish, &target->GetTransform(), 0.1f, 0.1f,
                                   TolvekCameraState::Start);
  Frames(60);
  EXPECT_EQ(cameras.CurrentState, TolvekCameraState::Start);
  // The second sequence found 0.25 as the current blend time, left by the one it stopped, so that
  // is what it restores at its end, and not 0.7.
  EXPECT_FLOAT_EQ(cameras.StateDriven()->defaultBlendTime, 0.25f);
}

// The manual manager has no rig or blend: the camera whose object is active is the one in use.
// Construct switches on the Preparing camera and switches the other off.
TEST_F(CameraScene, TheManualManagerSwitchesOneCameraOnAndReportsMissingStates) {
  engine::GameObject* object = world.CreateObject("Manual");
  auto* manual = object->AddComponent<ManualCameraManager>();
  std::vector<engine::GameObject*> cameras;
  for (TolvekCameraState state : {TolvekCameraState::Preparing, TolvekCameraState::Game}) {
    engine::GameObject* camera = world.CreateObject("Camera");
    manual->cameraDict.TryAdd(state, camera->AddComponent<engine::VirtualCamera>());
    cameras.push_back(camera);
  }
  manual->Construct();
  EXPECT_TRUE(cameras[0]->ActiveSelf());
  EXPECT_FALSE(cameras[1]->ActiveSelf());
  manual->ChangeCameraState(TolvekCameraState::Game);
  EXPECT_FALSE(cameras[0]->ActiveSelf());
  EXPECT_TRUE(cameras[1]->ActiveSelf());
  EXPECT_EQ(manual->CurrentState(), TolvekCameraState::Preparing);  // not recorded

  LogLines log;
  // An unknown state is reported and changes nothing. The lookup has to fail before a camera is
  // switched off, or no camera would be left on.
  manual->ChangeCameraState(TolvekCameraState::Bonus);
  EXPECT_EQ(manual->GetCameraByState(TolvekCameraState::Bonus), nullptr);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"Bonus camera state not found.", "Bonus state not found."}));
  EXPECT_TRUE(cameras[1]->ActiveSelf());
}

// The manager's main camera is filled in by its own Construct, so finding it there shows that the
// constructor passed the phase on.
TEST_F(CameraScene, TheConstructorCreatesItsManagerAndPassesThePhasesOn) {
  auto* constructor = world.CreateObject("CameraConstructor")->AddComponent<CameraConstructor>();
  constructor->cameraManagerBlueprint =
      TolvekCore::Blueprint::Of<ManualCameraManager>("ManualCameraManager");
  constructor->Construct();
  ASSERT_NE(constructor->CameraManager(), nullptr);
  EXPECT_EQ(constructor->CameraManager()->MainCamera(), main);

  auto* none = world.CreateObject("None")->AddComponent<CameraConstructor>();
  none->cameraManagerBlueprint = constructor->cameraManagerBlueprint;
  none->dontCreateCameraManager = true;
  none->Construct();
  // With creation turned off there is no manager, and the later phases must still run through
  // without one.
  none->StartInitialization();
  EXPECT_EQ(none->CameraManager(), nullptr);
}

}  // namespace
