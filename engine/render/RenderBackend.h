#pragma once
// What draws a frame's draw list: the GL renderer on every platform that shows pictures.
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Draw(const DrawList& list) = 0;
  // Reads what the last Draw left in the framebuffer.
  virtual bool ReadPixels(Image& out) = 0;
};

}  // namespace engine
