#pragma once
// When a component initialises itself and which tick drives it. Shared by components outside the
// motion mechanics, which number their own enumerations of the same names differently.
#include "engine/core/EnumNames.h"

namespace TolvekCore::Utility {

enum class InitType : int {
  Awake = 0,     // when the object is created
  Enable = 1,    // when enabled
  Start = 2,     // before its first tick
  Manually = 3,  // only when called by other code
};

enum class UpdateType : int {
  Empty = -1,  // no update
  Normal = 0,  // each frame
  Fixed = 1,   // each physics step
  Late = 2,    // after all frame ticks
};

}  // namespace TolvekCore::Utility

template <>
struct engine::EnumNames<TolvekCore::Utility::InitType> {
  using T = TolvekCore::Utility::InitType;
  static constexpr EnumName<T> values[] = {
      {T::Awake, "Awake"}, {T::Enable, "Enable"}, {T::Start, "Start"}, {T::Manually, "Manually"}};
};

template <>
struct engine::EnumNames<TolvekCore::Utility::UpdateType> {
  using T = TolvekCore::Utility::UpdateType;
  static constexpr EnumName<T> values[] = {
      {T::Empty, "Empty"}, {T::Normal, "Normal"}, {T::Fixed, "Fixed"}, {T::Late, "Late"}};
};
