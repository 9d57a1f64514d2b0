#pragma once
// The vibration motor, process-wide like the device it drives. Desktop and headless runs log
// each vibration (visible with logging on); the web backend vibrates the phone.
#include <memory>

#include "engine/haptics/HapticClip.h"
#include "engine/haptics/HapticPreset.h"

namespace engine {

class HapticBackend {
 public:
  virtual ~HapticBackend() = default;
  virtual void PlayPreset(HapticPreset preset) = 0;
  // `fallback` is what a device that cannot play authored clips plays instead.
  virtual void PlayClip(const HapticClip& clip, HapticPreset fallback) = 0;
};

// Writes "preset LightImpact" or "clip Door (fallback SoftImpact)" under the title "Haptics".
class LoggingHapticBackend final : public HapticBackend {
 public:
  void PlayPreset(HapticPreset preset) override;
  void PlayClip(const HapticClip& clip, HapticPreset fallback) override;
};

class Haptics {
 public:
  // Null restores the logging backend.
  static void SetBackend(std::unique_ptr<HapticBackend> backend);

  static void Play(HapticPreset preset);
  static void Play(const HapticClip& clip);

  // The preset played in place of authored clips on devices that cannot play them.
  static void SetFallbackPreset(HapticPreset preset);
  static HapticPreset FallbackPreset();
};

}  // namespace engine
