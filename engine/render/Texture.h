#pragma once
// An RGBA8 image the renderer can draw with (UI images, the font atlas, particle sprites).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/GpuResource.h"

namespace engine {

class Texture final : public GpuResource {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba, bool smooth = true);

  // One white pixel: what untextured quads sample.
  static const std::shared_ptr<Texture>& White();
  static std::shared_ptr<Texture> Solid(Color color);

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Smooth() const { return _smooth; }
  const std::vector<uint8_t>& Pixels() const { return _rgba; }
  // Replaces the pixels; the size stays.
  std::vector<uint8_t>& EditPixels() {
    MarkChanged();
    return _rgba;
  }

 private:
  int _width;
  int _height;
  std::vector<uint8_t> _rgba;
  bool _smooth;
};

}  // namespace engine
