/*
 * Hooks up the score manager when events are bound and feeds the income upgrade's total value into
 * it.
 */
#include "game/wiring/ScoreManagerEventBindings.h"

#include "game/core/Singleton.h"
#include "game/flow/ScoreManager.h"
#include "game/progression/UpgradeManager.h"

namespace TolvekCore {

void ScoreManagerEventBindings::BindEvents() {
  auto* score = Helpers::Singleton::Get<Managers::ScoreManager>();
  if (!score) return;
  score->OnScoreIncreased.Add([] {});
  score->OnScoreDecreased.Add([] {});
  using TolvekGame::InGame::UpgradeSystem::UpgradeManager;
  auto* upgrades = Helpers::Singleton::Get<UpgradeManager>();
  if (!upgrades || !incomeUpgradeData) return;
  auto income = upgrades->GetUpgradeData(incomeUpgradeData->upgradeName);
  if (!income) return;
  // The lambda asks the upgrade for its value on each call, so a later change needs no new
  // binding.
  score->SetIncomeShare([income] { return income->GetTotalRealValue(); });
}

}  // namespace TolvekCore
