#pragma once
// The vibration kinds every phone offers, as the game names them. The numbers are stable: game
// data stores them.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

enum class HapticPreset : int8_t {
  None = -1,
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

std::string_view HapticPresetName(HapticPreset preset);
// The preset as alternating vibrate and pause lengths in milliseconds, starting with a
// vibration, for devices that can only switch the motor on and off. Empty for None.
std::span<const int> VibrationPattern(HapticPreset preset);

}  // namespace engine

// Authored by name ("SoftImpact", "None").
template <>
struct engine::EnumNames<engine::HapticPreset> {
  using P = engine::HapticPreset;
  static constexpr EnumName<P> values[] = {
      {P::None, "None"},
      {P::Selection, "Selection"},
      {P::Success, "Success"},
      {P::Warning, "Warning"},
      {P::Failure, "Failure"},
      {P::LightImpact, "LightImpact"},
      {P::MediumImpact, "MediumImpact"},
      {P::HeavyImpact, "HeavyImpact"},
      {P::RigidImpact, "RigidImpact"},
      {P::SoftImpact, "SoftImpact"},
  };
};
