#pragma once
// Reads RIFF WAVE files of uncompressed PCM (8, 16, 24 or 32 bits, any channel count) into the
// engine's mono 16-bit clips; channels are averaged. Anything else is refused with a reason,
// never read past its end.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Null when the bytes are not a readable WAVE file; `error` then says why.
AudioClipRef DecodeWav(std::string name, std::span<const uint8_t> bytes, std::string* error);

}  // namespace engine
