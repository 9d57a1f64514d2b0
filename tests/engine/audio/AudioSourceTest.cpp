// Audio sources on the null device: play, stop, loop, one-shots, volume, pitch and mute.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioSource;
using engine::NullAudioBackend;

// At 1000 samples per second, 0.5 s is 500 zero samples.
AudioClipRef Silence(const char* name, float seconds) {
  return std::make_shared<AudioClip>(name, 1000, std::vector<int16_t>(size_t(seconds * 1000)));
}

// Builds a world whose audio system runs on a NullAudioBackend, with one object carrying the
// source under test. Tests move time on by running frames through RunSeconds, not by waiting.
class AudioSources : public testing::Test {
 protected:
  AudioSources() {
    auto backend = std::make_unique<NullAudioBackend>();
    // The raw pointer is taken before the move gives the backend to the audio system, and is valid
    // only while that system lives.
    device = backend.get();
    world.AddSystem(std::make_unique<engine::AudioSystem>(std::move(backend)));
    object = world.CreateObject("Speaker");
    source = object->AddComponent<AudioSource>();
  }
  void RunSeconds(float seconds) {
    // Rounds to whole frames at 60 per second, so 0.45 s is 27. Truncating could lose a frame when
    // the product falls just under a whole number.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
      world.RunFrame(1.0f / 60);
    }
  }
  int PlayingVoices() const { return device->PlayingVoiceCount(); }
  // The pool's voices are created first, so a source's own voice follows them.
  const NullAudioBackend::Voice* MainVoice() const {
    // Voice ids count from 1, so the pool holds 1 to kOneShotVoices and the fixture's source gets
    // the next one.
    return device->VoiceState(engine::AudioSystem::kOneShotVoices + 1);
  }

  engine::World world;
  NullAudioBackend* device = nullptr;
  engine::GameObject* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSources, AClipPlaysForItsLengthAndALoopUntilStopped) {
  source->SetClip(Silence("beep", 0.5f));
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // The checks at 0.4 s and 0.6 s sit well to either side of the 0.5 s end, so frame rounding
  // cannot decide the result.
  RunSeconds(0.4f);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  RunSeconds(2.0f);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSources, PlayWithoutAClipOrOnADisabledSourceDoesNothing) {
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->SetClip(Silence("beep", 1.0f));
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(Silence("pop", 1.0f));
  // Asks the device, because IsPlaying does not report one-shots.
  EXPECT_EQ(0, device->PlayCount());
}

TEST_F(AudioSources, DisablingTheObjectStopsItsSound) {
  source->SetClip(Silence("beep", 1.0f));
  source->Play();
  source->PlayOneShot(Silence("pop", 1.0f));
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  // The clip and the one-shot use separate voices; only the device's count shows that both
  // stopped.
  EXPECT_EQ(0, PlayingVoices());
}

// One requested pitch and the value expected after clamping. The name becomes part of the test's
// name, so it must be unique and hold only characters GoogleTest accepts there.
struct PitchCase {
  const char* name;
  float requested;
  float applied;
};

class PitchClamping : public AudioSources, public testing::WithParamInterface<PitchCase> {};

TEST_P(PitchClamping, KeepsThePitchInTheBackendsRange) {
  source->SetClip(Silence("beep", 1.0f));
  source->SetPitch(GetParam().requested);
  source->Play();
  EXPECT_FLOAT_EQ(GetParam().applied, source->Pitch());
  const NullAudioBackend::Voice* voice = MainVoice();
  ASSERT_NE(nullptr, voice);
  EXPECT_TRUE(voice->playing);
  // The clamped value must reach the device's voice as well as the source's own getter.
  EXPECT_FLOAT_EQ(GetParam().applied, voice->settings.pitch);
}

// NaN is expected to become 1, the normal pitch. Comparisons with NaN are false, so an ordinary
// clamp could let it through.
INSTANTIATE_TEST_SUITE_P(
    Requests, PitchClamping,
    testing::Values(PitchCase{"InRange", 1.5f, 1.5f},
                    PitchCase{"TooHigh", 10.0f, engine::kMaxPitch},
                    PitchCase{"Zero", 0.0f, engine::kMinPitch},
                    PitchCase{"Negative", -2.0f, engine::kMinPitch},
                    PitchCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 1.0f}),
    [](const testing::TestParamInfo<PitchCase>& c) { return std::string(c.param.name); });

TEST_F(AudioSources, PitchChangesHowLongAClipPlays) {
  source->SetClip(Silence("beep", 1.0f));
  source->SetPitch(2.0f);
  source->Play();
  // At double pitch the 1 s clip lasts 0.5 s: it still plays at 0.45 s and is over by 0.55 s.
  RunSeconds(0.45f);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSources, MutingSilencesWithoutStoppingAndVolumeIsClamped) {
  source->SetClip(Silence("beep", 5.0f));
  source->SetVolume(1.7f);
  EXPECT_FLOAT_EQ(1.0f, source->Volume());
  source->SetVolume(0.6f);
  source->Play();
  const NullAudioBackend::Voice* voice = MainVoice();
  ASSERT_NE(nullptr, voice);
  source->SetMute(true);
  RunSeconds(1.0f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(0.0f, voice->settings.gain);
  source->SetMute(false);
  // No frame runs between unmuting and this check, so SetMute itself has to pass the gain on to
  // the voice.
  EXPECT_FLOAT_EQ(0.6f, voice->settings.gain);
  EXPECT_NEAR(1.0f, voice->position, 0.02f);  // it played on while muted
}

TEST_F(AudioSources, OneShotsMixOnSharedVoicesAndFollowTheSource) {
  AudioClipRef pop = Silence("pop", 1.0f);
  source->SetVolume(0.5f);
  source->PlayOneShot(pop, 0.5f);
  source->PlayOneShot(pop);
  source->PlayOneShot(Silence("ping", 1.0f));
  EXPECT_EQ(3, PlayingVoices());
  EXPECT_FALSE(source->IsPlaying());  // one-shots are not the source's clip
  // Gain is the source's volume times the one-shot's own scale: 0.5 * 0.5 = 0.25. The first
  // one-shot took voice 1.
  EXPECT_FLOAT_EQ(0.25f, device->VoiceState(1)->settings.gain);

  // A volume change reaches one-shots already sounding, and each keeps its scale: 1.0 * 0.5 = 0.5
  // on voice 1.
  source->SetVolume(1.0f);
  EXPECT_FLOAT_EQ(0.5f, device->VoiceState(1)->settings.gain);
  EXPECT_FLOAT_EQ(1.0f, device->VoiceState(2)->settings.gain);
  // A second source's one-shots are its own: stopping the first leaves them playing.
  auto* other = world.CreateObject("Other")->AddComponent<AudioSource>();
  other->PlayOneShot(pop);
  source->Stop();
  // Of four one-shots, the first source's three have ended.
  EXPECT_EQ(1, PlayingVoices());
}

TEST_F(AudioSources, WhenEveryVoiceIsBusyTheOldestOneShotGivesWay) {
  for (int i = 0; i < engine::AudioSystem::kOneShotVoices; ++i) {
    source->PlayOneShot(Silence(i == 0 ? "first" : "busy", 1.0f));
    // A frame between starts gives the one-shots different ages, making "first" the oldest. The
    // clips must outlast this loop, or a voice would be free for "late".
    RunSeconds(1.0f / 60);
  }
  source->PlayOneShot(Silence("late", 1.0f));
  EXPECT_EQ(engine::AudioSystem::kOneShotVoices, PlayingVoices());
  // Voice 1 held "first", so finding "late" there shows which one-shot was replaced.
  EXPECT_EQ("late", device->BufferClipName(device->VoiceState(1)->buffer));
}

TEST_F(AudioSources, AClipIsUploadedOnceAndFreedWhenNobodyHoldsIt) {
  AudioClipRef beep = Silence("beep", 0.1f);
  source->PlayOneShot(beep);
  source->PlayOneShot(beep);
  EXPECT_EQ(1, device->LiveBuffers());
  RunSeconds(0.2f);
  source->Stop();  // the pool lets go of its clips
  beep.reset();
  source->PlayOneShot(Silence("next", 0.1f));
  // The one buffer left belongs to "next"; a count of 2 would mean the first clip's buffer was
  // still held.
  EXPECT_EQ(1, device->LiveBuffers());
}

}  // namespace
