/*
 * Runs the win and fail cases as fixed chains of game manager events. Each "started" call goes
 * straight on to its "ended" call, and both ends raise OnLevelComplete. Only the win goes on to
 * save and to publish LevelCompletedREvent, which is sent even when there is no game manager.
 */
#include "game/flow/LevelMono.h"

#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"

namespace TolvekCore {

using Helpers::Singleton;
using Managers::GameManager;

void LevelMono::FireLevelWinStartedCase() {
  if (GameManager* gameManager = Singleton::Get<GameManager>())
    gameManager->OnLevelWinStarted.Invoke();
  FireLevelWinEndedCase();
}

void LevelMono::FireLevelWinEndedCase() {
  GameManager* gameManager = Singleton::Get<GameManager>();
  if (gameManager) gameManager->OnLevelWinEnded.Invoke();
  // The completion event is raised before the score is calculated, and the calculation comes
  // before the save that stores it.
  SetLastLevelCompleteValues();
  if (gameManager) {
    gameManager->CalculateScoreForSave();
    gameManager->SaveAllData();
  }
  ReactiveSystem::ReactiveMessageHelper::Publish(LevelCompletedREvent{});
}

void LevelMono::FireLevelFailStartedCase() {
  if (GameManager* gameManager = Singleton::Get<GameManager>())
    gameManager->OnLevelFailStarted.Invoke();
  FireLevelFailEndedCase();
}

void LevelMono::FireLevelFailEndedCase() {
  if (GameManager* gameManager = Singleton::Get<GameManager>())
    gameManager->OnLevelFailEnded.Invoke();
  SetLastLevelCompleteValues();
}

void LevelMono::SetLastLevelCompleteValues() {
  if (GameManager* gameManager = Singleton::Get<GameManager>())
    gameManager->OnLevelComplete.Invoke();
}

}  // namespace TolvekCore
