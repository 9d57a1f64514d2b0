#pragma once
// The score manager's events, and its income share: the live upgrade of the upgrade manager
// named by `incomeUpgradeData`.
#include "engine/assets/DataAsset.h"
#include "game/core/BaseEventBindings.h"
#include "game/progression/UpgradeData.h"

namespace TolvekCore {

class ScoreManagerEventBindings final : public BaseEventBindings {
 public:
  engine::AssetRef<TolvekGame::InGame::UpgradeSystem::UpgradeData> incomeUpgradeData;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("incomeUpgradeData", incomeUpgradeData);
  }

  void BindEvents() override;
};

}  // namespace TolvekCore
