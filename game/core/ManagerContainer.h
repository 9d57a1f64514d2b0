#pragma once
// The authored list of what the game scene's manager constructor creates: the manager templates
// of the two passes and the binding assets, each in order.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/core/BaseEventBindings.h"
#include "game/core/Blueprint.h"

namespace TolvekCore::Managers {

struct ManagerContainer : engine::DataAsset {
  std::vector<Blueprint> initializeInitialManagers;
  std::vector<Blueprint> initializeSecondaryManagers;
  std::vector<engine::AssetRef<BaseEventBindings>> managerEventBindings;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("initializeInitialManagers", initializeInitialManagers);
    v("initializeSecondaryManagers", initializeSecondaryManagers);
    v("managerEventBindings", managerEventBindings);
  }

  const std::vector<Blueprint>& InitializeInitialManagers() const {
    return initializeInitialManagers;
  }
  const std::vector<Blueprint>& InitializeSecondaryManagers() const {
    return initializeSecondaryManagers;
  }
  const std::vector<engine::AssetRef<BaseEventBindings>>& ManagerEventBindings() const {
    return managerEventBindings;
  }
};

}  // namespace TolvekCore::Managers
