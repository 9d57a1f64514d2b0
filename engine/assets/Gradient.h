#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A colour that varies along a position in [0, 1], as designers author it: colour keys and
// alpha keys are placed independently and blended linearly between neighbours (in Fixed mode
// each stretch takes the key that ends it). Positions outside [0, 1] and outside the outermost keys
// are clamped.
class Gradient {
 public:
  struct ColorKey {
    Color color;
    float time = 0.0f;
    bool operator==(const ColorKey&) const = default;
  };
  struct AlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    bool operator==(const AlphaKey&) const = default;
  };
  enum class Mode { Blend, Fixed };

  // With no keys at all a gradient is opaque white, like a fresh authored gradient.
  Gradient() = default;
  Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys,
           Mode mode = Mode::Blend);

  Color Evaluate(float time) const;

  const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
  const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }
  Mode BlendMode() const { return _mode; }
  // Keys in any order; they are kept sorted by time.
  void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  void SetMode(Mode mode) { _mode = mode; }

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<ColorKey> _colorKeys;
  std::vector<AlphaKey> _alphaKeys;
  Mode _mode = Mode::Blend;
};

}  // namespace engine
