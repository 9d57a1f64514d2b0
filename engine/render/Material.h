#pragma once
// How a surface looks: base colour (its alpha is the opacity of a transparent material), an
// emission added after lighting, and whether the light and fog touch it.
#include "engine/math/Color.h"

namespace engine {

struct Material {
  Color color = Color::White();
  Color emission = Color::Black();
  bool transparent = false;
  bool lit = true;
  bool fogged = true;
};

}  // namespace engine
