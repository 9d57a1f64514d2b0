#pragma once
// The haptic manager's bindings: the manager raises no events, so nothing is bound.
#include "game/core/BaseEventBindings.h"

namespace TolvekCore {

class HapticManagerEventBindings final : public BaseEventBindings {
 public:
  void BindEvents() override {}
};

}  // namespace TolvekCore
