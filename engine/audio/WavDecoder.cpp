/*
 * Walks the chunks of a WAVE file once, noting the sample layout from the format chunk and a view
 * of the data chunk, and converts only after the walk, so the two may come in either order. Each
 * sample becomes a double, the channels of a frame are averaged, and the result is scaled to 16
 * bits. The byte helpers do no bounds checks; the decoder tests sizes before it calls them.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Built byte by byte, so neither the host's byte order nor alignment matters. Each byte is widened
// first, since shifting 128 or more left by 24 would not fit a signed int.
uint32_t Read32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Read16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// One sample of `bytesPerSample` little-endian bytes as a value in [-1, 1).
double Sample(const uint8_t* p, int bytesPerSample) {
  if (bytesPerSample == 1) return (static_cast<int>(p[0]) - 128) / 128.0;  // 8-bit is unsigned
  int64_t value = 0;
  for (int i = 0; i < bytesPerSample; ++i) value |= static_cast<int64_t>(p[i]) << (8 * i);
  const int bits = bytesPerSample * 8;
  // For 16 bits, FF FF reads as 65535; its top bit is set, so 65536 comes off and leaves -1. The
  // 64-bit type gives 32-bit samples room for the same step.
  if (value & (int64_t{1} << (bits - 1))) value -= int64_t{1} << bits;  // sign-extend
  return static_cast<double>(value) / static_cast<double>(int64_t{1} << (bits - 1));
}

AudioClipRef Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return nullptr;
}

}  // namespace

AudioClipRef DecodeWav(std::string name, std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
    return Fail(error, "not a RIFF WAVE file");
  int channels = 0;
  int sampleRate = 0;
  int bytesPerSample = 0;
  std::span<const uint8_t> data;
  bool haveData = false;
  size_t at = 12;
  // Fewer than 8 bytes left cannot hold a chunk header, so such a tail is ignored.
  while (at + 8 <= bytes.size()) {
    const uint32_t size = Read32(bytes, at + 4);
    const size_t body = at + 8;
    // Subtracting from the total, which the loop condition keeps from going below zero, avoids a
    // sum that could overflow.
    if (size > bytes.size() - body) return Fail(error, "a chunk runs past the end of the file");
    if (Tag(bytes, at, "fmt ")) {
      if (size < 16) return Fail(error, "the format chunk is too short");
      const uint16_t format = Read16(bytes, body);
      channels = Read16(bytes, body + 2);
      sampleRate = static_cast<int>(Read32(bytes, body + 4));
      const int bits = Read16(bytes, body + 14);
      // 0xFFFE (extensible) carries plain PCM too when its sub-format says so; accept its PCM.
      const bool pcm =
          format == 1 || (format == 0xFFFE && size >= 26 && Read16(bytes, body + 24) == 1);
      if (!pcm) return Fail(error, "only uncompressed PCM is supported");
      if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Fail(error, "unsupported bits per sample");
      bytesPerSample = bits / 8;
    } else if (Tag(bytes, at, "data")) {
      // Only a view into the caller's bytes; if there are several data chunks, the last one is
      // used.
      data = bytes.subspan(body, size);
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  // A sample rate of 2^31 or more has become negative in the int and is refused here. Passing this
  // test also means the frame size below is not zero.
  if (channels <= 0 || sampleRate <= 0 || bytesPerSample == 0)
    return Fail(error, "no usable format chunk");
  if (!haveData) return Fail(error, "no data chunk");
  const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bytesPerSample);
  // Rounds down, so an incomplete last frame is dropped: 10 bytes of 16-bit stereo make two 4-byte
  // frames.
  const size_t frames = data.size() / frameBytes;
  std::vector<int16_t> samples(frames);
  for (size_t f = 0; f < frames; ++f) {
    double sum = 0.0;
    for (int c = 0; c < channels; ++c) {
      sum += Sample(data.data() + f * frameBytes + static_cast<size_t>(c * bytesPerSample),
                    bytesPerSample);
    }
    // The upper bound keeps the scaled value at 32767 or less, the most an int16_t holds. Stereo
    // samples 0.5 and -0.25 average to 0.125 and become 4096.
    const double mono = std::clamp(sum / channels, -1.0, 32767.0 / 32768.0);
    samples[f] = static_cast<int16_t>(mono * 32768.0);
  }
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

}  // namespace engine
