/*
 * Checks WAV decoding and the clip field that names a sound, using WAV files built byte by byte in
 * memory. Wav assembles header and samples through Put16 and Put32. The decoder tests pass those
 * bytes straight to DecodeWav, while the field test writes them to a temporary folder and reads
 * them through an AssetLibrary.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/WavDecoder.h"
#include "tests/support/TempFolder.h"

namespace {

// Appends v low byte first, the order RIFF uses: 8000 (0x1F40) becomes 40 1F 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

// A RIFF WAVE file of PCM frames; `extra` adds an odd-sized chunk before the data, as editors do.
std::vector<uint8_t> Wav(int channels, int bits, const std::vector<uint8_t>& data,
                         bool extra = false) {
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
  // The RIFF size is left at 0, and the decoder is expected to accept that.
  Put32(b, 0);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, static_cast<uint16_t>(channels));
  Put32(b, 8000);
  // Bytes per second, then bytes per frame: 16-bit stereo gives 32000 and 4.
  Put32(b, static_cast<uint32_t>(8000 * channels * bits / 8));
  Put16(b, static_cast<uint16_t>(channels * bits / 8));
  Put16(b, static_cast<uint16_t>(bits));
  if (extra) {
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    Put32(b, 3);
    // The chunk declares 3 bytes and the fourth is padding to an even offset; a reader that does
    // not skip it misses the data chunk.
    b.insert(b.end(), {1, 2, 3, 0});
  }
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

TEST(WavDecoder, ReadsPcmAndAveragesChannels) {
  std::string error;
  // 16-bit stereo: (16384, -16384) averages to 0, (32767, 32767) stays 32767.
  auto stereo = engine::DecodeWav(
      "s", Wav(2, 16, {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F, 0xFF, 0x7F}, true), &error);
  ASSERT_NE(stereo, nullptr) << error;
  EXPECT_EQ(stereo->SampleRate(), 8000);
  EXPECT_EQ(std::vector<int16_t>(stereo->Samples().begin(), stereo->Samples().end()),
            (std::vector<int16_t>{0, 32767}));
  // 8-bit is unsigned around 128.
  auto mono8 = engine::DecodeWav("m", Wav(1, 8, {128, 0, 255}), &error);
  ASSERT_NE(mono8, nullptr) << error;
  // Each value is (byte - 128) * 256, so 255 gives 32512, not 32767.
  EXPECT_EQ(std::vector<int16_t>(mono8->Samples().begin(), mono8->Samples().end()),
            (std::vector<int16_t>{0, -32768, 32512}));
}

TEST(WavDecoder, RefusesWhatItCannotReadWithAReason) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<uint8_t> truncated = Wav(1, 16, {1, 2, 3, 4});
  // The data chunk still declares 4 bytes, but only 2 remain.
  truncated.resize(truncated.size() - 2);
  std::vector<uint8_t> float32 = Wav(1, 32, {0, 0, 0, 0});
  // Byte 20 is the low byte of the format tag, after the 12-byte RIFF header and the 8-byte fmt
  // chunk header.
  float32[20] = 3;  // IEEE float format
  std::vector<uint8_t> noData = Wav(1, 16, {});
  // With no samples the last 8 bytes are the data chunk's id and size, so the whole chunk goes.
  noData.resize(noData.size() - 8);
  const Case cases[] = {
      {{'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
      {truncated, "a chunk runs past the end of the file"},
      {float32, "only uncompressed PCM is supported"},
      {noData, "no data chunk"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(engine::DecodeWav("x", c.bytes, &error), nullptr) << c.reason;
    EXPECT_EQ(error, c.reason);
  }
}

TEST(AudioClipField, NamesASynthesisedSoundOrAWavFileInsideTheAssets) {
  testing_support::TempFolder folder;
  std::vector<uint8_t> bytes = Wav(1, 16, {0, 0, 0, 0});
  folder.Write("sounds/door.wav", std::string(bytes.begin(), bytes.end()));
  engine::AssetLibrary assets(folder.Path());
  engine::FieldContext context;
  context.assets = &assets;
  engine::AudioClipRef clip;
  engine::ReadValue(engine::Json("Hit"), clip, context);
  ASSERT_NE(clip, nullptr);
  engine::AudioClipRef again;
  engine::ReadValue(engine::Json("Hit"), again, context);
  EXPECT_EQ(clip, again);  // made once, shared
  EXPECT_EQ(engine::WriteValue(clip, context), "Hit");

  engine::ReadValue(engine::Json("sounds/door.wav"), clip, context);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Samples().size(), 2u);
  EXPECT_EQ(engine::WriteValue(clip, context), "sounds/door.wav");

  engine::ReadValue(engine::Json(nullptr), clip, context);
  EXPECT_EQ(clip, nullptr);
  // A path out of the asset folder or an unknown sound name throws, unlike null, which clears the
  // reference.
  for (const char* bad : {"../outside.wav", "Hiss", ""}) {
    EXPECT_THROW(engine::ReadValue(engine::Json(bad), clip, context), engine::FieldError) << bad;
  }
}

}  // namespace
