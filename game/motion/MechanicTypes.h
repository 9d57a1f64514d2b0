/*
 * Defines the mechanics' authored choices as enums with explicit values, and gives each one a
 * table pairing its enumerators with their names.
 */
#pragma once
// The mechanics' own choices of tick, start moment, management and repetition. Numbered apart
// from the framework's InitType and UpdateType: authored mechanics store these values, by name.
#include "engine/core/EnumNames.h"

namespace TolvekCore::CoreMechanics {

// None attaches no updater, so such a mechanic neither starts nor ticks by itself.
enum class UpdateType : int { None = 0, Normal = 1, Fixed = 2, Late = 3 };
enum class InitType : int { Awake = 0, Enable = 1, Start = 2, Manually = 3 };
// Self gets an updater component of its own in Awake; Manager is registered with the manager
// instead and skips the init type.
enum class ManageType : int { Self = 0, Manager = 1 };
// In Mover, Loop runs on without end, Once stops at the last point, and Repeat stops after
// repeatCount passes.
enum class RepeatType : int { Loop = 0, Once = 1, Repeat = 2 };

}  // namespace TolvekCore::CoreMechanics

// The tables are written by hand, so a new enumerator needs its entry added here as well.
template <>
struct engine::EnumNames<TolvekCore::CoreMechanics::UpdateType> {
  using T = TolvekCore::CoreMechanics::UpdateType;
  static constexpr EnumName<T> values[] = {
      {T::None, "None"}, {T::Normal, "Normal"}, {T::Fixed, "Fixed"}, {T::Late, "Late"}};
};

template <>
struct engine::EnumNames<TolvekCore::CoreMechanics::InitType> {
  using T = TolvekCore::CoreMechanics::InitType;
  static constexpr EnumName<T> values[] = {
      {T::Awake, "Awake"}, {T::Enable, "Enable"}, {T::Start, "Start"}, {T::Manually, "Manually"}};
};

template <>
struct engine::EnumNames<TolvekCore::CoreMechanics::ManageType> {
  using T = TolvekCore::CoreMechanics::ManageType;
  static constexpr EnumName<T> values[] = {{T::Self, "Self"}, {T::Manager, "Manager"}};
};

template <>
struct engine::EnumNames<TolvekCore::CoreMechanics::RepeatType> {
  using T = TolvekCore::CoreMechanics::RepeatType;
  static constexpr EnumName<T> values[] = {
      {T::Loop, "Loop"}, {T::Once, "Once"}, {T::Repeat, "Repeat"}};
};
