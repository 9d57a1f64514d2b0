#pragma once
// Sounds made in code: notes of simple waveforms with pitch glides and linear attack and release
// ramps, mixed into one track and turned into a clip. Noise comes from a seeded generator, so a
// sound is the same on every run and every platform.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/time/Random.h"

namespace engine {

enum class Waveform : uint8_t { Sine, Square, Triangle, Saw, Noise };

struct Note {
  Waveform wave = Waveform::Sine;
  float start = 0.0f;   // seconds into the track
  float length = 0.1f;  // seconds
  float fromHz = 440.0f;
  float toHz = 440.0f;  // glides exponentially from fromHz
  float volume = 0.5f;
  float attack = 0.005f;  // seconds
  float release = 0.05f;  // seconds, ending with the note
};

class SynthTrack {
 public:
  static constexpr int kSampleRate = 22050;

  explicit SynthTrack(float seconds, uint64_t noiseSeed = 1);

  // Notes reaching past the end of the track are cut there.
  void Add(const Note& note);
  // Soft-clipped, so loud mixes saturate instead of wrapping.
  AudioClipRef ToClip(std::string name) const;

 private:
  std::vector<float> _mix;
  Random _noise;
};

}  // namespace engine
