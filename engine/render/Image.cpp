/*
 * Reads single pixels from a tightly packed RGBA8 buffer, width * 4 bytes a row, and encodes it as
 * PNG.
 */
#include "engine/render/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

Color Image::PixelAt(int x, int y) const {
  // x and y must lie inside the picture. At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4
  // = 92.
  const uint8_t* p =
      &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Image::WritePng(const std::string& path) const {
  if (width <= 0 || height <= 0) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine
