// The authored touch actions: maps and actions found by name, the error on a missing name, the
// phases of each kind of action, and the input manager's action path.
#include <string>
#include <vector>

#include "game/input/TouchControls.h"
#include "tests/game/input/PlayerScene.h"

namespace {

using input_testing::PlayerScene;
using namespace TolvekCore::InputSystem;

// Checks the touch action wrapper from the asset up to the game's touch events. A test loads a
// level for its input and frame loop, builds TouchControls over the authored asset, hooks
// callbacks and enables the actions; each Frame then feeds one finger event through, and the order
// of the callbacks is compared with a list. The last test leaves the wrapper to the input manager
// and listens to the manager's own events.
class TouchControlsTest : public PlayerScene {
 protected:
  const InputActionAssetData& Asset() {
    // The handle is kept in the fixture and not in a local, so the returned reference stays usable
    // after this call.
    asset = library.Load<InputActionAssetData>("input/TouchControls.json");
    return *asset;
  }
  // The callbacks hold the log by reference and the name as a bare pointer, so the log must
  // outlive every frame that can fire the action, and the name should be a literal.
  static void Log(std::vector<std::string>& log, InputAction* action, const char* name) {
    action->started.Add(
        [&log, name](const CallbackContext&) { log.push_back(std::string(name) + " started"); });
    action->performed.Add(
        [&log, name](const CallbackContext&) { log.push_back(std::string(name) + " performed"); });
    action->canceled.Add(
        [&log, name](const CallbackContext&) { log.push_back(std::string(name) + " canceled"); });
  }
  engine::AssetRef<InputActionAssetData> asset;
};

// Adds all four callbacks into one number, because the test only asks whether anything still
// arrives.
struct Recorder : TouchControls::ISwipeActions {
  int calls = 0;
  void OnTouchInput(const CallbackContext&) override { ++calls; }
  void OnTouchPress(const CallbackContext&) override { ++calls; }
  void OnTouchPosition(const CallbackContext&) override { ++calls; }
  void OnTouchDelta(const CallbackContext&) override { ++calls; }
};

TEST_F(TouchControlsTest, TheAssetHasBothMapsAndAMissingNameIsAnError) {
  Load("StraightRoad.json");
  TouchControls controls(Asset());
  EXPECT_EQ(controls.asset().name(), "TouchControls");
  EXPECT_EQ(controls.Touch.TouchPress->binding().path, "<Touchscreen>/primaryTouch/press");
  EXPECT_EQ(controls.Swipe.TouchDelta->binding().path, "<Touchscreen>/delta");
  EXPECT_EQ(controls.FindAction("Swipe/TouchDelta"), controls.Swipe.TouchDelta);
  EXPECT_EQ(controls.Actions().size(), 7u);
  EXPECT_EQ(controls.Bindings().size(), 7u);
  EXPECT_THROW(controls.FindAction("Touch/Nothing", true), InputActionNotFound);

  // The edits go to a copy, first taking the last action out of the second map and then the whole
  // map, so a missing action and a missing map are each shown to throw.
  InputActionAssetData broken = Asset();
  broken.maps[1].actions.pop_back();  // no TouchDelta
  EXPECT_THROW(TouchControls{broken}, InputActionNotFound);
  broken.maps.pop_back();
  EXPECT_THROW(TouchControls{broken}, InputActionNotFound);
}

TEST_F(TouchControlsTest, PhasesOfButtonValueAndPassThroughActions) {
  Load("StraightRoad.json");
  TouchControls controls(Asset());
  std::vector<std::string> log;
  Log(log, controls.Touch.TouchPress, "press");
  Log(log, controls.Touch.TouchPosition, "position");
  Log(log, controls.Swipe.TouchDelta, "delta");
  controls.Enable();
  Frame({Down(100.0f)});
  // A press has not moved yet, so the delta action stays silent here, while the position goes from
  // nothing to a value and both starts and performs.
  EXPECT_EQ(log, (std::vector<std::string>{"press started", "press performed", "position started",
                                           "position performed"}));
  log.clear();
  Frame();  // held still: nothing changes
  EXPECT_TRUE(log.empty());
  Frame({Move(130.0f)});
  EXPECT_EQ(log, (std::vector<std::string>{"position performed", "delta performed"}));
  log.clear();
  // Released where the finger already was, so no position event is due. The delta still fires, as
  // it was 30 pixels in the frame before and is 0 now.
  Frame({Up(130.0f)});
  // Press-and-release: the release is performed, then the press ends.
  EXPECT_EQ(log,
            (std::vector<std::string>{"press performed", "press canceled", "delta performed"}));
}

TEST_F(TouchControlsTest, CallbacksRegisterOncePerInstanceAndUnregisterCleanly) {
  Load("StraightRoad.json");
  TouchControls controls(Asset());
  controls.Enable();
  Recorder recorder;
  controls.Swipe.AddCallbacks(&recorder);
  controls.Swipe.AddCallbacks(&recorder);
  // A null receiver must be accepted and add nothing.
  controls.Swipe.AddCallbacks(nullptr);
  Frame({Down(100.0f)});
  const int once = recorder.calls;
  EXPECT_GT(once, 0);
  // One removal has to undo both adds. Had the second add registered again, the release below
  // could still reach the recorder and raise its count.
  controls.Swipe.RemoveCallbacks(&recorder);
  Frame({Up(100.0f)});
  EXPECT_EQ(recorder.calls, once);
}

TEST_F(TouchControlsTest, TheManagersActionPathRaisesTheTouchEvents) {
  Load("StraightRoad.json");
  input->touchControlsAsset = library.Load<InputActionAssetData>("input/TouchControls.json");
  // The other touch path goes off before the action path is set up, so that one finger event is
  // not reported twice. The asset has to be assigned before that setup.
  input->DisableEnhancedTouch();
  input->InitializeAndSubscribeInputActionEvents();
  std::vector<std::string> log;
  input->OnStartTouch.Add([&](const TouchEventArgs& a) {
    log.push_back("start " + std::to_string(int(a.Position.x)));
  });
  input->OnPerformingTouch.Add([&](const TouchEventArgs&) { log.push_back("perform"); });
  input->OnEndTouch.Add(
      [&](const TouchEventArgs& a) { log.push_back("end " + std::to_string(int(a.Position.x))); });
  Frame({Down(100.0f)});
  Frame({Move(150.0f)});
  Frame({Up(170.0f)});
  // In the frame of the press, perform comes before start, so a listener must not count on start
  // being first. The end carries the release position 170 and not the last move's 150.
  EXPECT_EQ(log,
            (std::vector<std::string>{"perform", "start 100", "perform", "perform", "end 170"}));
}

}  // namespace
