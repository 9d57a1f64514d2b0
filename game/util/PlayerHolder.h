#pragma once
// Places the player in the scene: when created, it instantiates its player template as its own
// child.
#include "engine/scene/Component.h"
#include "game/core/Blueprint.h"

class PlayerHolder : public engine::Component {
 public:
  TolvekCore::Blueprint playerParent;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("playerParent", playerParent);
  }

  void Awake() override;
};
