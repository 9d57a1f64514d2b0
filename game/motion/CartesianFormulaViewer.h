#pragma once
// An authoring aid for looking at the road curve; in the running game it removes itself.
#include "engine/scene/Component.h"

namespace TolvekCore::Helpers {

class CartesianFormulaViewer final : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace TolvekCore::Helpers
