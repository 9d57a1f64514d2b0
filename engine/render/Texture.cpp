/*
 * Holds the pixels and builds single-colour textures; White hands out one shared instance, so
 * untextured triangles have equal pointers and can share a run.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, bool smooth)
    : _width(width), _height(height), _rgba(std::move(rgba)), _smooth(smooth) {
  // Makes the buffer match the dimensions: short data is padded with 255 (opaque white), excess is
  // cut.
  _rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 255);
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = Solid(Color::White());
  return white;
}

std::shared_ptr<Texture> Texture::Solid(Color color) {
  auto byte = Color::ChannelByte;
  return std::make_shared<Texture>(
      1, 1, std::vector<uint8_t>{byte(color.r), byte(color.g), byte(color.b), byte(color.a)},
      false);
}

}  // namespace engine
