#pragma once
// The score manager's events: attached, with nothing to do yet.
#include "game/core/BaseEventBindings.h"

namespace TolvekCore {

class ScoreManagerEventBindings final : public BaseEventBindings {
 public:
  void BindEvents() override;
};

}  // namespace TolvekCore
