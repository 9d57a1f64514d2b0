#pragma once
// The authored list of what the game scene's manager constructor creates: the manager templates
// of the two passes and the binding assets, each in order.
#include <memory>
#include <vector>

#include "game/core/BaseEventBindings.h"
#include "game/core/Blueprint.h"

namespace TolvekCore::Managers {

struct ManagerContainer {
  std::vector<Blueprint> initializeInitialManagers;
  std::vector<Blueprint> initializeSecondaryManagers;
  std::vector<std::shared_ptr<BaseEventBindings>> managerEventBindings;

  const std::vector<Blueprint>& InitializeInitialManagers() const {
    return initializeInitialManagers;
  }
  const std::vector<Blueprint>& InitializeSecondaryManagers() const {
    return initializeSecondaryManagers;
  }
  const std::vector<std::shared_ptr<BaseEventBindings>>& ManagerEventBindings() const {
    return managerEventBindings;
  }
};

}  // namespace TolvekCore::Managers
