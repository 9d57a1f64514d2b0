// Swipes from the input manager's touch events: direction, time limit, diagonal flicks.
#include "game/input/SwipeInputController.h"
#include "tests/game/input/PlayerScene.h"

namespace {

using input_testing::PlayerScene;
using Swipe = TolvekCore::InputSystem::SwipeInputController::SwipeType;

class SwipeTest : public PlayerScene {
 protected:
  void SetUp() override {
    Load("StraightRoad.json");
    swipe =
        world.CreateObject("Swipe")->AddComponent<TolvekCore::InputSystem::SwipeInputController>();
    Frame();  // its start hook subscribes it
  }
  // A flick from the middle of the screen by (dx, dy) pixels, released after `frames` frames.
  void Flick(float dx, float dy, int frames = 3) {
    Frame({Down(540.0f, 960.0f)});
    for (int i = 1; i < frames; ++i) Frame();
    Frame({Up(540.0f + dx, 960.0f + dy)});
  }
  TolvekCore::InputSystem::SwipeInputController* swipe = nullptr;
};

TEST_F(SwipeTest, FlicksInTheFourDirections) {
  struct Case {
    float dx, dy;
    Swipe expected;
  } cases[] = {{0, -300, Swipe::Up},
               {300, 0, Swipe::Right},
               {0, 300, Swipe::Down},
               {-300, 0, Swipe::Left},
               {40, -300, Swipe::Up}};  // 7.6 degrees off the axis still counts
  for (const Case& c : cases) {
    swipe->Swipe = c.expected == Swipe::Right ? Swipe::Left : Swipe::Right;
    Flick(c.dx, c.dy);
    EXPECT_EQ(swipe->Swipe, c.expected) << c.dx << ", " << c.dy;
  }
}

TEST_F(SwipeTest, ADiagonalASlowFlickAndDisabledInputChangeNothing) {
  swipe->Swipe = Swipe::Down;
  Flick(300, -300);  // 45 degrees
  EXPECT_EQ(swipe->Swipe, Swipe::Down);
  Flick(0, -300, 9);  // 0.15 s
  EXPECT_EQ(swipe->Swipe, Swipe::Down);
  swipe->DisableInput = true;
  Flick(0, -300);
  EXPECT_EQ(swipe->Swipe, Swipe::Down);
}

}  // namespace
