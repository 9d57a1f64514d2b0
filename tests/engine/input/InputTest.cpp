/*
 * Drives the input state one frame at a time with hand-made events and checks what a game would
 * read in that frame. Presses, releases and key hits last a single frame, so many tests run an
 * extra empty frame to see them expire. The fixture keeps one input object across the frames of a
 * test, which lets fingers carry over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

using engine::InputEvent;
using engine::InputEventType;
using engine::TouchPhase;

namespace {

InputEvent Touch(InputEventType type, float x, float y, int finger = 0) {
  InputEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.finger = finger;
  return e;
}

class InputTest : public ::testing::Test {
 protected:
  // Called without arguments it starts a frame with no events, which ages the state left by the
  // frame before.
  void Frame(std::vector<InputEvent> events = {}) { input.BeginFrame(events); }
  engine::Input input;
};

TEST_F(InputTest, PointerPressHoldMoveAndRelease) {
  Frame({Touch(InputEventType::Down, 100, 200)});
  EXPECT_TRUE(input.PointerPressedThisFrame());
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), (engine::Vector2{100, 200}));
  Frame();
  EXPECT_FALSE(input.PointerPressedThisFrame());
  EXPECT_EQ(input.GetFinger(0)->phase, TouchPhase::Stationary);
  Frame({Touch(InputEventType::Move, 130, 200), Touch(InputEventType::Move, 150, 210)});
  EXPECT_EQ(input.GetFinger(0)->phase, TouchPhase::Moved);
  // The delta covers the whole frame, not the last event: from (100, 200) through (130, 200) to
  // (150, 210) is (50, 10).
  EXPECT_EQ(input.GetFinger(0)->delta, (engine::Vector2{50, 10}));
  EXPECT_EQ(input.GetFinger(0)->startPosition, (engine::Vector2{100, 200}));
  Frame({Touch(InputEventType::Up, 150, 210)});
  EXPECT_TRUE(input.PointerReleasedThisFrame());
  EXPECT_FALSE(input.PointerHeld());
  // A finger that ended can still be read during its release frame and is dropped at the start of
  // the next.
  Frame();
  EXPECT_EQ(input.GetFinger(0), nullptr);
  EXPECT_TRUE(input.ActiveFingers().empty());
}

TEST_F(InputTest, ATapWithinOneFrameIsPressedThenReleasedNextFrame) {
  // The release is held back a frame so that the press can be seen, but its position still counts:
  // x ends at 12.
  Frame({Touch(InputEventType::Down, 10, 10), Touch(InputEventType::Up, 12, 10)});
  EXPECT_TRUE(input.PointerPressedThisFrame());
  Frame();
  EXPECT_TRUE(input.PointerReleasedThisFrame());
  EXPECT_EQ(input.PointerPosition(), (engine::Vector2{12, 10}));
}

TEST_F(InputTest, SecondFingerIsListedInTouchOrderAndDoesNotMoveThePointer) {
  // Finger 1 touches first, so the list order differs from the order of the indices. The pointer
  // follows finger 0 and stays at (100, 100) while finger 1 moves.
  Frame({Touch(InputEventType::Down, 500, 500, 1)});
  Frame({Touch(InputEventType::Down, 100, 100, 0)});
  auto fingers = input.ActiveFingers();
  ASSERT_EQ(fingers.size(), 2u);
  EXPECT_EQ(fingers[0].index, 1);
  EXPECT_EQ(fingers[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(fingers[1].index, 0);
  EXPECT_EQ(fingers[1].phase, TouchPhase::Began);
  Frame({Touch(InputEventType::Move, 600, 500, 1)});
  EXPECT_EQ(input.PointerPosition(), (engine::Vector2{100, 100}));
  Frame({Touch(InputEventType::Up, 600, 500, 1)});
  EXPECT_EQ(input.GetFinger(1)->phase, TouchPhase::Ended);
  EXPECT_TRUE(input.PointerHeld());
  Frame();
  EXPECT_EQ(input.ActiveFingers().size(), 1u);
}

TEST_F(InputTest, StrayEventsAreIgnored) {
  // An up and a move for fingers that are not down, then two downs whose indices lie outside the
  // finger slots. None may create a finger.
  Frame({Touch(InputEventType::Up, 1, 1), Touch(InputEventType::Move, 5, 5, 3),
         Touch(InputEventType::Down, 1, 1, 99), Touch(InputEventType::Down, 1, 1, -1)});
  EXPECT_TRUE(input.ActiveFingers().empty());
  InputEvent key;
  key.type = InputEventType::Key;
  key.key = engine::Key::N;
  Frame({key});
  EXPECT_TRUE(input.KeyPressedThisFrame(engine::Key::N));
  Frame();
  EXPECT_FALSE(input.KeyPressedThisFrame(engine::Key::N));
}

}  // namespace
