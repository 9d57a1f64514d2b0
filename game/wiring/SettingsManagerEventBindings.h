#pragma once
// The settings manager's events: closing the window returns the game to the state it paused.
#include "game/core/BaseEventBindings.h"

namespace TolvekCore {

class SettingsManagerEventBindings final : public BaseEventBindings {
 public:
  void BindEvents() override;
};

}  // namespace TolvekCore
