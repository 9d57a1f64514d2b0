#pragma once
// The audio manager's events: attached, with nothing to do yet.
#include "game/core/BaseEventBindings.h"

namespace TolvekCore {

class AudioManagerEventBindings final : public BaseEventBindings {
 public:
  void BindEvents() override;
};

}  // namespace TolvekCore
