// The OpenAL device on OpenAL Soft's null driver (this machine has no sound card), and the
// silent stand-in when no device opens.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/OpenALBackend.h"
#include "engine/core/Log.h"

namespace {

// OpenAL Soft reads its configuration once, at its first call, so every test sets the same one.
// Each process writes its own file: tests run in parallel processes, and one that read a file
// another was rewriting would fall back to the real (absent) sound card.
void UseNullDriver() {
  std::filesystem::path conf = std::filesystem::temp_directory_path() /
                               ("swerveshot-alsoft-" + std::to_string(getpid()) + ".conf");
  std::ofstream(conf) << "[general]\ndrivers = null\n";
  setenv("ALSOFT_CONF", conf.c_str(), 1);
}

engine::AudioClip Tone(float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * 22050));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 25) % 2 ? 8000 : -8000;
  return engine::AudioClip("tone", 22050, std::move(samples));
}

TEST(OpenALBackend, PlaysStopsAndClampsPitchOnTheNullDriver) {
  UseNullDriver();
  std::unique_ptr<engine::OpenALBackend> device = engine::OpenALBackend::Open();
  ASSERT_NE(nullptr, device);

  engine::AudioBufferId buffer = device->CreateBuffer(Tone(2.0f));
  engine::AudioVoiceId voice = device->CreateVoice();
  ASSERT_NE(0u, buffer);
  ASSERT_NE(0u, voice);
  device->Play(voice, buffer, {0.5f, 9.0f, true});
  EXPECT_TRUE(device->IsPlaying(voice));
  ALfloat pitch = 0.0f;
  alGetSourcef(voice, AL_PITCH, &pitch);
  EXPECT_FLOAT_EQ(engine::kMaxPitch, pitch);
  device->Apply(voice, {0.5f, -1.0f, true});
  alGetSourcef(voice, AL_PITCH, &pitch);
  EXPECT_FLOAT_EQ(engine::kMinPitch, pitch);

  device->Stop(voice);
  EXPECT_FALSE(device->IsPlaying(voice));
  device->DestroyVoice(voice);
  device->DestroyBuffer(buffer);
  EXPECT_EQ(AL_NO_ERROR, alGetError());
}

TEST(OpenALBackend, FallsBackToSilenceWhenNoDeviceOpens) {
  UseNullDriver();
  std::vector<std::string> warnings;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view message) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
  });
  engine::Log::SetEnabled(true);
  std::unique_ptr<engine::AudioBackend> backend = engine::OpenAudioBackend("no such device");
  engine::Log::SetEnabled(false);
  engine::Log::SetSink({});

  EXPECT_EQ("null", backend->Name());
  ASSERT_EQ(1u, warnings.size());
  EXPECT_EQ("no sound device named \"no such device\"; playing silence", warnings[0]);
  // The stand-in still behaves as a device.
  engine::AudioVoiceId voice = backend->CreateVoice();
  backend->Play(voice, backend->CreateBuffer(Tone(0.1f)), {});
  EXPECT_TRUE(backend->IsPlaying(voice));
}

}  // namespace
