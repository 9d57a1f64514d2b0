/*
 * Empties the draws, but leaves camera, settings and screenSize holding old values.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
  hasCamera = false;
  opaque.clear();
  transparent.clear();
  shadows.Clear();
  world.Clear();
  screen.Clear();
}

}  // namespace engine
