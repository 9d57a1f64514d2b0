// The input manager's finger path: one finger, nothing over UI, DisableInput, the first touch
// once per level, and when the queued input is processed.
#include <vector>

#include "engine/render/Camera.h"
#include "game/input/TestInput.h"
#include "tests/game/input/PlayerScene.h"

namespace {

using input_testing::PlayerScene;
using TolvekCore::InputSystem::TouchEventArgs;
using TolvekCore::Utility::UpdateType;

// Logs the name of each event in the order raised and keeps the arguments of the latest one. Later
// touch events overwrite last, so a test that compares two of them copies it in between.
class InputManagerTest : public PlayerScene {
 protected:
  void SetUp() override {
    Load("StraightRoad.json");
    // The first-touch event carries no arguments, so it is logged without touching last.
    input->OnFirstTouch.Add([this] { log.push_back("first"); });
    input->OnStartTouch.Add([this](const TouchEventArgs& a) { Record("start", a); });
    input->OnPerformingTouch.Add([this](const TouchEventArgs& a) { Record("perform", a); });
    input->OnEndTouch.Add([this](const TouchEventArgs& a) { Record("end", a); });
  }
  void Record(const char* what, const TouchEventArgs& args) {
    log.push_back(what);
    last = args;
  }

  std::vector<std::string> log;
  TouchEventArgs last;
};

TEST_F(InputManagerTest, APressHoldAndReleaseRaiseStartPerformingAndEnd) {
  Frame({Down(100.0f, 200.0f)});
  // The first touch is raised ahead of the start event of the same press.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "start"}));
  EXPECT_EQ(last.Position.x, 100.0f);
  Frame({Move(150.0f, 200.0f)});
  // A frame without input events still raises the performing event while the finger is down.
  Frame();  // stationary: the same arguments again
  const TouchEventArgs moved = last;
  Frame({Up(160.0f, 200.0f)});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "start", "perform", "perform", "end"}));
  EXPECT_EQ(moved.Position.x, 150.0f);
  EXPECT_EQ(last.Position.x, 160.0f);
  EXPECT_GT(last.Time, moved.Time);
}

TEST_F(InputManagerTest, AStationaryFingerRepeatsTheSameArguments) {
  Frame({Down(100.0f)});
  Frame({Move(120.0f)});
  const TouchEventArgs moved = last;
  // One move and three idle frames make four performing events. Position and time both stay those
  // of the move, so the time doesn't tell how long the finger has rested.
  Frames(3);
  EXPECT_EQ(last.Position.x, moved.Position.x);
  EXPECT_EQ(last.Time, moved.Time);
  EXPECT_EQ(std::count(log.begin(), log.end(), "perform"), 4);
}

TEST_F(InputManagerTest, ASecondFingerIsIgnoredAndHidesTheFirstFingersRelease) {
  Frame({Down(100.0f)});
  // From here on nothing is raised: no performing event while two fingers are down, and no end
  // event for either release. A listener can't count on every start being followed by an end.
  Frame({Down(300.0f, 900.0f, 1)});
  Frame({Up(100.0f)});
  Frame({Up(300.0f, 900.0f, 1)});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "start"}));
}

TEST_F(InputManagerTest, NothingIsRaisedOverTheUIOrWhileInputIsDisabled) {
  input->DisableInput = true;
  Frame({Down(100.0f)});
  Frame({Up(100.0f)});
  input->DisableInput = false;
  AddFullScreenUI();
  Frame({Down(100.0f)});
  Frame({Up(100.0f)});
  EXPECT_TRUE(log.empty());
  // Still false, so a press that was blocked doesn't use up the level's first touch. The flag
  // turns true once the first touch has fired.
  EXPECT_FALSE(input->FirstTouchEnabled);
}

TEST_F(InputManagerTest, TheFirstTouchFiresOncePerLevel) {
  Frame({Down(100.0f)});
  Frame({Up(100.0f)});
  Frame({Down(100.0f)});
  Frame({Up(100.0f)});
  EXPECT_EQ(std::count(log.begin(), log.end(), "first"), 1);
  input->FirstTouchEnabled = false;  // what a level load does
  Frame({Down(100.0f)});
  EXPECT_EQ(std::count(log.begin(), log.end(), "first"), 2);
}

TEST_F(InputManagerTest, PhysicsStepProcessingDeliversEachFrameOnceAndLateNever) {
  // The step is longer than the frame, so input has to be kept until a step comes, and must not be
  // delivered again by the next one.
  input->UpdateType = UpdateType::Fixed;
  // 1/60 s frames and 0.02 s steps: some frames have no step; their input waits for the next.
  for (int i = 0; i < 6; ++i) Frame({i == 0 ? Down(100.0f) : Move(100.0f + 10.0f * i)});
  Frame({Up(200.0f)});
  // Two more frames add 0.033 s, more than one 0.02 s step, so the release is delivered before the
  // counts are taken.
  Frames(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 1);
  // Five performing events for the five moves: none lost in a frame without a step and none
  // repeated.
  EXPECT_EQ(std::count(log.begin(), log.end(), "perform"), 5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 1);
  log.clear();
  input->UpdateType = UpdateType::Late;
  Frame({Down(100.0f)});
  Frame({Up(100.0f)});
  input->UpdateType = UpdateType::Empty;
  Frame({Down(100.0f)});
  EXPECT_TRUE(log.empty());
}

TEST_F(InputManagerTest, DisablingTheManagerDropsTheTouchListeners) {
  // The lists are checked right after this call with no frame run in between, so they are emptied
  // during the deactivation.
  input->GetGameObject().SetActive(false);
  EXPECT_EQ(input->OnStartTouch.Count(), 0u);
  EXPECT_EQ(input->OnEndTouch.Count(), 0u);
  EXPECT_EQ(input->OnFirstTouch.Count(), 1u);  // authored listeners stay
}

}  // namespace

namespace {

class TestInputTest : public input_testing::PlayerScene {};

TEST_F(TestInputTest, ItsObjectFollowsTheFingerThroughTheMainCamera) {
  Load("StraightRoad.json");
  auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
  camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  engine::GameObject* follower = world.CreateObject("Follower");
  follower->GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
  follower->AddComponent<TolvekCore::InputSystem::TestInput>();
  // The press alone isn't checked; the move after it, at the same point, is what brings the object
  // under the finger.
  Frame({Down(540.0f, 960.0f)});
  Frame({Move(540.0f, 960.0f)});
  EXPECT_NEAR(follower->GetTransform().Position().x, 0.0f, 1e-4f);
  // Screen y grows downwards, so going from 960 to 400 has to raise the object.
  Frame({Move(900.0f, 400.0f)});  // right and up the screen
  const engine::Vector3 p = follower->GetTransform().Position();
  EXPECT_GT(p.x, 1.0f);
  EXPECT_GT(p.y, 1.0f);
  // The depth is compared exactly: the object keeps its own z of 3 and moves only across the view.
  EXPECT_EQ(p.z, 3.0f);
}

}  // namespace
