/*
 * Renders notes into a float mix and converts the sum to a 16-bit clip. The track length is fixed
 * at construction, and whatever part of a note runs past it is cut. Noise notes draw from one
 * generator, so the order in which they are added affects their samples.
 */
#include "engine/audio/Synth.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

float Oscillate(Waveform wave, float phase, Random& noise) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(2.0f * Mathf::PI * phase);
    case Waveform::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      // Starts at 1, falls to -1 at phase 0.5 and climbs back.
      return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Waveform::Saw:
      return 2.0f * phase - 1.0f;
    case Waveform::Noise:
      return noise.Range(-1.0f, 1.0f);
  }
  return 0.0f;
}

}  // namespace

SynthTrack::SynthTrack(float seconds, uint64_t noiseSeed)
    : _mix(static_cast<size_t>(std::fmax(0.0f, seconds) * kSampleRate), 0.0f), _noise(noiseSeed) {}

void SynthTrack::Add(const Note& note) {
  const float rate = static_cast<float>(kSampleRate);
  const auto first = static_cast<size_t>(std::fmax(0.0f, note.start) * rate);
  const auto count = static_cast<size_t>(std::fmax(0.0f, note.length) * rate);
  // Pitch glides by equal ratios: from 200 to 800 Hz it passes 400 Hz halfway. Both frequencies
  // must be above zero.
  const float glide = std::log(note.toHz / note.fromHz);
  double phase = 0.0;
  for (size_t i = 0; i < count && first + i < _mix.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float hz = note.fromHz * std::exp(glide * t / note.length);
    float envelope = 1.0f;
    if (note.attack > 0.0f) envelope = std::fmin(envelope, t / note.attack);
    // The lower ramp wins, so short notes may not reach full level. With length 1 and release 0.2,
    // t = 0.9 gives at most 0.5.
    if (note.release > 0.0f) envelope = std::fmin(envelope, (note.length - t) / note.release);
    _mix[first + i] +=
        note.volume * envelope * Oscillate(note.wave, static_cast<float>(phase), _noise);
    // Phase is accumulated, not computed from t, so the wave has no jumps while hz changes.
    phase += hz / rate;
    phase -= std::floor(phase);
  }
}

AudioClipRef SynthTrack::ToClip(std::string name) const {
  std::vector<int16_t> samples(_mix.size());
  for (size_t i = 0; i < _mix.size(); ++i) {
    // tanh bends loud sums into the range -1 to 1, so the cast cannot overflow; a mix of 1 becomes
    // about 0.76, stored as 24955.
    samples[i] = static_cast<int16_t>(std::tanh(_mix[i]) * 32767.0f);
  }
  return std::make_shared<AudioClip>(std::move(name), kSampleRate, std::move(samples));
}

}  // namespace engine
