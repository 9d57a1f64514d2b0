/*
 * Passes vibration requests to one process-wide backend, which logs until another is installed,
 * with the backend and the fallback preset kept in a single shared state so that a change to
 * either applies to the next play.
 */
#include "engine/haptics/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct State {
  std::unique_ptr<HapticBackend> backend = std::make_unique<LoggingHapticBackend>();
  HapticPreset fallback = HapticPreset::SoftImpact;
};

State& Shared() {
  // Built on first use, so a call made during another file's static initialization still finds a
  // backend.
  static State state;
  return state;
}

}  // namespace

void LoggingHapticBackend::PlayPreset(HapticPreset preset) {
  if (!Log::Accepts(LogLevel::Info)) return;
  Log::Info("Haptics", "preset " + std::string(HapticPresetName(preset)));
}

void LoggingHapticBackend::PlayClip(const HapticClip& clip, HapticPreset fallback) {
  if (!Log::Accepts(LogLevel::Info)) return;
  Log::Info("Haptics",
            "clip " + clip.name + " (fallback " + std::string(HapticPresetName(fallback)) + ")");
}

void Haptics::SetBackend(std::unique_ptr<HapticBackend> backend) {
  Shared().backend = backend ? std::move(backend) : std::make_unique<LoggingHapticBackend>();
}

void Haptics::Play(HapticPreset preset) {
  // None ends here, so the backend is not asked to play nothing.
  if (preset == HapticPreset::None) return;
  Shared().backend->PlayPreset(preset);
}

void Haptics::Play(const HapticClip& clip) {
  Shared().backend->PlayClip(clip, Shared().fallback);
}

void Haptics::SetFallbackPreset(HapticPreset preset) {
  Shared().fallback = preset;
}

HapticPreset Haptics::FallbackPreset() {
  return Shared().fallback;
}

}  // namespace engine
