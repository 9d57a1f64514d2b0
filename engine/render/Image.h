#pragma once
// An RGBA8 picture in memory, top row first: what screenshots are read into.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Color PixelAt(int x, int y) const;
  // Writes a PNG; false when the file cannot be written.
  bool WritePng(const std::string& path) const;
};

}  // namespace engine
