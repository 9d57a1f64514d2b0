/*
 * Tracks the player's money and the current level's earnings in two shared variables. Startup
 * loads the money from the save record, and later gains and losses change both variables before
 * the matching event is raised, so listeners read the new values.
 */
#include "game/flow/ScoreManager.h"

#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"

namespace TolvekCore::Managers {

using Helpers::Singleton;

void ScoreManager::Construct() {
  MakeSingleton<ScoreManager>();
}

void ScoreManager::StartInitialization() {
  GameManager* gameManager = Singleton::Get<GameManager>();
  if (!gameManager) return;
  _coreSaveData = gameManager->GetCoreSaveData();
  SetScore(_coreSaveData->Score);
}

float ScoreManager::IncomeUpgradeValue() const {
  return _incomeShare ? _incomeShare() : 0.0f;
}

void ScoreManager::IncreaseScore(float amount, bool canAffectedUpgrade) {
  // With a share of 0.25, an amount of 100 becomes 125 for both variables.
  if (canAffectedUpgrade) amount += amount * IncomeUpgradeValue();
  levelScore->SetValue(levelScore->Value() + amount);
  gameScore->SetValue(gameScore->Value() + amount);
  OnScoreIncreased.Invoke();
}

void ScoreManager::DecreaseScore(float amount) {
  levelScore->SetValue(levelScore->Value() - amount);
  gameScore->SetValue(gameScore->Value() - amount);
  // Taking 50 from 30 leaves the level money at 0 but the player's money at -20.
  if (levelScore->Value() < 0.0f) levelScore->SetValue(0.0f);
  OnScoreDecreased.Invoke();
}

void ScoreManager::OnDisable() {
  OnScoreIncreased.RemoveAll();
  OnScoreDecreased.RemoveAll();
}

}  // namespace TolvekCore::Managers
