#pragma once
// A sound as mono 16-bit PCM. Clips are shared: sources and playing voices hold a reference, so a
// clip lives as long as anything may still play it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
      : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(samples)) {}

  const std::string& Name() const { return _name; }
  int SampleRate() const { return _sampleRate; }
  std::span<const int16_t> Samples() const { return _samples; }
  float Length() const {
    return _sampleRate > 0 ? static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate)
                           : 0.0f;
  }

 private:
  std::string _name;
  int _sampleRate;
  std::vector<int16_t> _samples;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
