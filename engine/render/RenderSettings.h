#pragma once
// The scene's lighting and fog: one directional light, an ambient term and linear distance fog.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct RenderSettings {
  Vector3 lightDirection = Vector3{0.3f, -1.0f, 0.45f}.Normalized();  // the way the light travels
  Color lightColor{0.75f, 0.75f, 0.72f, 1.0f};
  Color ambientColor{0.42f, 0.44f, 0.5f, 1.0f};
  bool fog = true;
  Color fogColor{0.62f, 0.8f, 0.95f, 1.0f};
  float fogStart = 25.0f;
  float fogEnd = 90.0f;
  // Blob shadows lie on this height under the objects that ask for one.
  float shadowGroundHeight = 0.0f;
  Color shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
  // Shown where no camera draws.
  Color clearColor = Color::Black();
};

}  // namespace engine
