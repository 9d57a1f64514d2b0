#include "engine/audio/SynthSounds.h"

#include <array>

#include "engine/audio/Synth.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(SynthSound::Count)> kNames = {
    "Click", "Shoot", "Hit",       "CriticalHit", "ObstacleHit", "Upgrade", "Coin",
    "Jump",  "Fall",  "Explosion", "LevelUp",     "Win",         "Fail",    "Shake"};

// Notes one after another, each `step` seconds after the previous.
void Arpeggio(SynthTrack& track, Waveform wave, float start, float step, float length,
              std::initializer_list<float> hz, float volume) {
  float t = start;
  for (float f : hz) {
    track.Add({wave, t, length, f, f, volume, 0.005f, length * 0.6f});
    t += step;
  }
}

}  // namespace

AudioClipRef MakeSound(SynthSound sound) {
  std::string name(SynthSoundName(sound));
  switch (sound) {
    case SynthSound::Click: {
      SynthTrack t(0.05f);
      t.Add({Waveform::Square, 0, 0.04f, 1800, 1200, 0.25f, 0.001f, 0.03f});
      return t.ToClip(name);
    }
    case SynthSound::Shoot: {
      SynthTrack t(0.12f);
      t.Add({Waveform::Square, 0, 0.1f, 900, 300, 0.25f, 0.002f, 0.08f});
      t.Add({Waveform::Noise, 0, 0.05f, 1, 1, 0.15f, 0.001f, 0.04f});
      return t.ToClip(name);
    }
    case SynthSound::Hit: {
      SynthTrack t(0.1f);
      t.Add({Waveform::Triangle, 0, 0.08f, 520, 260, 0.5f, 0.001f, 0.06f});
      t.Add({Waveform::Noise, 0, 0.03f, 1, 1, 0.2f, 0.001f, 0.02f});
      return t.ToClip(name);
    }
    case SynthSound::CriticalHit: {
      SynthTrack t(0.25f);
      t.Add({Waveform::Square, 0, 0.08f, 660, 660, 0.25f, 0.002f, 0.04f});
      t.Add({Waveform::Square, 0.07f, 0.16f, 990, 1320, 0.25f, 0.002f, 0.12f});
      t.Add({Waveform::Noise, 0, 0.05f, 1, 1, 0.2f, 0.001f, 0.04f});
      return t.ToClip(name);
    }
    case SynthSound::ObstacleHit: {
      SynthTrack t(0.3f);
      t.Add({Waveform::Saw, 0, 0.25f, 180, 60, 0.5f, 0.002f, 0.2f});
      t.Add({Waveform::Noise, 0, 0.12f, 1, 1, 0.35f, 0.001f, 0.1f});
      return t.ToClip(name);
    }
    case SynthSound::Upgrade: {
      SynthTrack t(0.4f);
      Arpeggio(t, Waveform::Triangle, 0, 0.07f, 0.12f, {523, 659, 784, 1047}, 0.45f);
      return t.ToClip(name);
    }
    case SynthSound::Coin: {
      SynthTrack t(0.25f);
      t.Add({Waveform::Square, 0, 0.06f, 988, 988, 0.2f, 0.001f, 0.02f});
      t.Add({Waveform::Square, 0.06f, 0.18f, 1319, 1319, 0.2f, 0.001f, 0.15f});
      return t.ToClip(name);
    }
    case SynthSound::Jump: {
      SynthTrack t(0.25f);
      t.Add({Waveform::Sine, 0, 0.22f, 300, 900, 0.5f, 0.005f, 0.1f});
      return t.ToClip(name);
    }
    case SynthSound::Fall: {
      SynthTrack t(0.6f);
      t.Add({Waveform::Triangle, 0, 0.55f, 800, 120, 0.5f, 0.005f, 0.2f});
      return t.ToClip(name);
    }
    case SynthSound::Explosion: {
      SynthTrack t(0.7f);
      t.Add({Waveform::Noise, 0, 0.65f, 1, 1, 0.6f, 0.002f, 0.6f});
      t.Add({Waveform::Sine, 0, 0.5f, 120, 40, 0.6f, 0.002f, 0.45f});
      return t.ToClip(name);
    }
    case SynthSound::LevelUp: {
      SynthTrack t(0.6f);
      Arpeggio(t, Waveform::Square, 0, 0.08f, 0.2f, {392, 523, 659, 784, 1047}, 0.2f);
      return t.ToClip(name);
    }
    case SynthSound::Win: {
      SynthTrack t(1.2f);
      Arpeggio(t, Waveform::Triangle, 0, 0.12f, 0.3f, {523, 659, 784}, 0.4f);
      t.Add({Waveform::Triangle, 0.36f, 0.8f, 1047, 1047, 0.4f, 0.01f, 0.6f});
      t.Add({Waveform::Sine, 0.36f, 0.8f, 523, 523, 0.3f, 0.01f, 0.6f});
      return t.ToClip(name);
    }
    case SynthSound::Fail: {
      SynthTrack t(1.0f);
      Arpeggio(t, Waveform::Saw, 0, 0.2f, 0.3f, {392, 370, 349}, 0.25f);
      t.Add({Waveform::Saw, 0.6f, 0.4f, 330, 260, 0.25f, 0.01f, 0.3f});
      return t.ToClip(name);
    }
    case SynthSound::Shake: {
      SynthTrack t(0.3f);
      t.Add({Waveform::Sine, 0, 0.28f, 70, 45, 0.7f, 0.01f, 0.2f});
      t.Add({Waveform::Noise, 0, 0.2f, 1, 1, 0.1f, 0.01f, 0.15f});
      return t.ToClip(name);
    }
    case SynthSound::Count:
      break;
  }
  return nullptr;
}

std::string_view SynthSoundName(SynthSound sound) {
  size_t i = static_cast<size_t>(sound);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

AudioClipRef MakeMusicLoop() {
  constexpr float kBeat = 0.5f;
  constexpr int kBars = 4;
  SynthTrack t(kBars * 4 * kBeat);
  // A minor, F, C, G: one root a bar for the bass, the chord broken into eighths above it.
  constexpr float kRoots[kBars] = {110.0f, 87.31f, 130.81f, 98.0f};
  constexpr float kChords[kBars][3] = {{440.0f, 523.25f, 659.25f},
                                       {349.23f, 440.0f, 523.25f},
                                       {523.25f, 659.25f, 783.99f},
                                       {392.0f, 493.88f, 587.33f}};
  for (int bar = 0; bar < kBars; ++bar) {
    float barStart = static_cast<float>(bar) * 4 * kBeat;
    for (int beat = 0; beat < 4; ++beat) {
      float start = barStart + static_cast<float>(beat) * kBeat;
      t.Add(
          {Waveform::Triangle, start, kBeat * 0.9f, kRoots[bar], kRoots[bar], 0.35f, 0.01f, 0.1f});
      t.Add({Waveform::Noise, start + kBeat * 0.5f, 0.04f, 1, 1, 0.06f, 0.001f, 0.035f});
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      float hz = kChords[bar][eighth % 3];
      float start = barStart + static_cast<float>(eighth) * kBeat * 0.5f;
      t.Add({Waveform::Square, start, kBeat * 0.4f, hz, hz, 0.08f, 0.005f, 0.15f});
    }
  }
  return t.ToClip("Music");
}

}  // namespace engine
