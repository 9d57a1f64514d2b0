#pragma once
// The manager that owns the screen's fader: the UI manager. The game manager covers level changes
// with that fader; it finds the owner in the instance registry, so the flow does not depend on
// the UI's own folder.
#include "game/core/ManagerBase.h"
#include "game/flow/Fader.h"

namespace TolvekCore::Managers {

class FaderOwner : public ManagerBase {
 public:
  // Null when the owner has none.
  virtual Utility::Fader* GetFader() const = 0;
};

}  // namespace TolvekCore::Managers
