/*
 * Looks up a haptic preset's name and vibration pattern in a constant table whose rows are indexed
 * by the preset's numeric value, so the rows must keep the enum's order. Both public functions go
 * through Find and handle its null themselves.
 */
#include "engine/haptics/HapticPreset.h"

#include <array>

namespace engine {

namespace {

struct PresetInfo {
  std::string_view name;
  std::array<int, 5> pattern;
  // How many entries of `pattern` are used: Success uses 3, and the other two are zeros that must
  // not be played.
  size_t length;
};

// Notifications are short rhythms, impacts single taps whose length stands for their weight.
constexpr std::array<PresetInfo, 9> kPresets = {{
    {"Selection", {10}, 1},
    {"Success", {15, 60, 25}, 3},
    {"Warning", {25, 80, 25}, 3},
    {"Failure", {40, 60, 40, 60, 40}, 5},
    {"LightImpact", {15}, 1},
    {"MediumImpact", {25}, 1},
    {"HeavyImpact", {40}, 1},
    {"RigidImpact", {12}, 1},
    {"SoftImpact", {30}, 1},
}};

// Null for a value with no row, negative ones included; the name is then "None" and the pattern
// empty.
const PresetInfo* Find(HapticPreset preset) {
  auto i = static_cast<int>(preset);
  return i >= 0 && i < static_cast<int>(kPresets.size()) ? &kPresets[static_cast<size_t>(i)]
                                                         : nullptr;
}

}  // namespace

std::string_view HapticPresetName(HapticPreset preset) {
  const PresetInfo* info = Find(preset);
  return info ? info->name : std::string_view("None");
}

std::span<const int> VibrationPattern(HapticPreset preset) {
  const PresetInfo* info = Find(preset);
  if (!info) return {};
  // Points into the constant table, so the span stays valid for the whole run.
  return {info->pattern.data(), info->length};
}

}  // namespace engine
