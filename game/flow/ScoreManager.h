#pragma once
// The player's money, held in a shared variable that the UI shows and the game manager saves, and
// the money earned in the current level.
#include <functional>
#include <memory>

#include "engine/assets/DataAsset.h"

#include "game/core/FloatVariable.h"
#include "game/core/ManagerBase.h"
#include "game/core/ManagerEvent.h"
#include "game/flow/SaveRecords.h"

namespace TolvekCore::Managers {

class ScoreManager : public ManagerBase {
 public:
  engine::AssetRef<EventSystemHandler::FloatVariable> gameScore;
  engine::AssetRef<EventSystemHandler::FloatVariable> levelScore;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("gameScore", gameScore);
    v("levelScore", levelScore);
  }

  ManagerEvent<> OnScoreIncreased{"OnScoreIncreased"};
  ManagerEvent<> OnScoreDecreased{"OnScoreDecreased"};

  const engine::AssetRef<EventSystemHandler::FloatVariable>& GameScore() const { return gameScore; }
  const engine::AssetRef<EventSystemHandler::FloatVariable>& LevelScore() const {
    return levelScore;
  }

  void Construct() override;
  void StartInitialization() override;

  // The income upgrade's share of money earned (0.25 adds a quarter); the score manager bindings
  // set it to the live income upgrade of the upgrade manager. Without one there is no share.
  using IncomeShare = std::function<float()>;
  void SetIncomeShare(IncomeShare share) { _incomeShare = std::move(share); }

  void SetScore(float value) { gameScore->SetValue(value); }
  void SetLevelScore(float value) { levelScore->SetValue(value); }
  void ResetLevelScore() { levelScore->SetValue(0.0f); }
  // With `canAffectedUpgrade` the income upgrade adds its share to the amount.
  void IncreaseScore(float amount, bool canAffectedUpgrade);
  // The money may go below 0; the level money stops at 0.
  void DecreaseScore(float amount);

  void OnDisable() override;

 private:
  float IncomeUpgradeValue() const;

  std::shared_ptr<CoreSaveData> _coreSaveData;
  IncomeShare _incomeShare;
};

}  // namespace TolvekCore::Managers
