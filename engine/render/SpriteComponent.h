#pragma once
// The base of components that draw sprites in world space: they join the render system's list
// while enabled, drawn in ascending `sortingOrder`.
#include "engine/assets/Fields.h"
#include "engine/render/RenderSources.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteComponent : public Component, public WorldSpriteSource {
 public:
  int sortingOrder = 0;

  int SortingOrder() const override { return sortingOrder; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
