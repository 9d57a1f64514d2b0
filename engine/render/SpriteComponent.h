#pragma once
// The base of components that draw sprites in world space: they join the render system's list
// while enabled.
#include "engine/render/RenderSources.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteComponent : public Component, public WorldSpriteSource {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
