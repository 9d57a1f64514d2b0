/*
 * Limits playback pitch to the supported range and opens the sound backend, falling back to the
 * silent one when OpenAL gives no device.
 */
#include "engine/audio/AudioBackend.h"

#include <cmath>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Log.h"

namespace engine {

float ClampPitch(float pitch) {
  // NaN fails both comparisons below and would pass through unclamped, so it becomes normal speed
  // first.
  if (std::isnan(pitch)) return 1.0f;
  if (pitch < kMinPitch) return kMinPitch;
  if (pitch > kMaxPitch) return kMaxPitch;
  return pitch;
}

std::unique_ptr<AudioBackend> OpenAudioBackend(const char* deviceName) {
  if (std::unique_ptr<OpenALBackend> device = OpenALBackend::Open(deviceName)) return device;
  std::string which = deviceName ? std::string(" named \"") + deviceName + "\"" : std::string();
  Log::Warning("Audio", "no sound device" + which + "; playing silence");
  return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
