// The sounds made in code: present, audible, the same on every run, and a loop that joins.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthSounds.h"

namespace {

int Peak(const engine::AudioClip& clip) {
  int peak = 0;
  for (int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(SynthSounds, EveryEffectIsAShortAudibleDeterministicClip) {
  for (int i = 0; i < static_cast<int>(engine::SynthSound::Count); ++i) {
    auto sound = static_cast<engine::SynthSound>(i);
    engine::AudioClipRef clip = engine::MakeSound(sound);
    ASSERT_NE(nullptr, clip) << i;
    EXPECT_EQ(engine::SynthSoundName(sound), clip->Name());
    EXPECT_GT(clip->Length(), 0.02f) << clip->Name();
    EXPECT_LE(clip->Length(), 1.5f) << clip->Name();
    EXPECT_GT(Peak(*clip), 3000) << clip->Name();
    engine::AudioClipRef again = engine::MakeSound(sound);
    EXPECT_TRUE(std::equal(clip->Samples().begin(), clip->Samples().end(), again->Samples().begin(),
                           again->Samples().end()))
        << clip->Name();
  }
}

TEST(SynthSounds, TheMusicLoopLastsFourBarsAndStartsAndEndsSilent) {
  engine::AudioClipRef music = engine::MakeMusicLoop();
  EXPECT_NEAR(8.0f, music->Length(), 1e-3f);
  EXPECT_GT(Peak(*music), 3000);
  std::span<const int16_t> s = music->Samples();
  EXPECT_LT(std::abs(static_cast<int>(s.front())), 200);
  EXPECT_LT(std::abs(static_cast<int>(s.back())), 200);
}

TEST(SynthTrack, EnvelopesRampAndLoudMixesSaturate) {
  engine::SynthTrack track(0.2f);
  // Three full-volume notes on top of each other: far past full scale before clipping.
  for (int i = 0; i < 3; ++i) {
    track.Add({engine::Waveform::Square, 0.0f, 0.1f, 100, 100, 1.0f, 0.01f, 0.01f});
  }
  engine::AudioClipRef clip = track.ToClip("loud");
  std::span<const int16_t> s = clip->Samples();
  ASSERT_EQ(4410u, s.size());
  EXPECT_EQ(0, s[0]);                   // the attack starts from silence
  EXPECT_GT(std::abs(s[1000]), 32000);  // saturated, not wrapped round
  EXPECT_EQ(0, s[3000]);                // after the note
}

}  // namespace
