#pragma once
// The input manager's bindings: empty handlers on its four touch events, as the other managers'
// bindings wire theirs.
#include "game/core/BaseEventBindings.h"
#include "game/input/TouchEventArgs.h"

namespace TolvekCore {

class InputManagerEventBindings : public BaseEventBindings {
 public:
  template <typename Visitor>
  void Fields(Visitor& /*v*/) {}

  void BindEvents() override;
};

}  // namespace TolvekCore
