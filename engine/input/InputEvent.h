#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : uint8_t {
  Unknown,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Space,
  Enter,
  Escape,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Count,
};

Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

enum class InputEventType : uint8_t { Down, Move, Up, Key };

// One raw input event of a frame: a finger (or the mouse, finger 0) in pixels from the top left of
// the logical screen, or a key press.
struct InputEvent {
  int64_t frame = 0;
  InputEventType type = InputEventType::Down;
  float x = 0.0f;
  float y = 0.0f;
  int finger = 0;
  Key key = Key::Unknown;
  bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
