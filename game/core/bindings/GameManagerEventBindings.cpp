/*
 * Connects the game manager's events to the save, analytics, UI and level code. The other managers
 * are looked up when an event fires, not at binding, and an absent one is skipped. The win and
 * fail start listeners capture this object, so it must outlive their use.
 */
#include "game/core/bindings/GameManagerEventBindings.h"

#include "game/analytics/PublisherEventManager.h"
#include "game/core/Singleton.h"
#include "game/core/bindings/BindingsHelper.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/SettingsManager.h"
#include "game/presentation/UIManager.h"

namespace TolvekCore {

using Helpers::Singleton;
using Managers::GameManager;
using Managers::LevelManager;
using Managers::ScoreManager;
using TolvekGame::Managers::UIManager;

// Each call adds the listeners again, so run it once per game manager, before OnGameInitialized is
// raised.
void GameManagerEventBindings::BindEvents() {
  _gameManager = Singleton::Get<GameManager>();
  if (!_gameManager) return;
  _gameManager->OnGameInitialized.Add(&GameInitialized);
  // The win is reported before its save actions advance the level number.
  _gameManager->OnLevelWinStarted.Add([this] {
    if (auto* publisher = Singleton::Get<Managers::PublisherEventManager>()) {
      publisher->LevelWinCase();
    }
    if (_gameManager) _gameManager->ExecuteWinCaseSaveActions();
  });
  // The reverse of a win: the save actions run first, then the report.
  _gameManager->OnLevelFailStarted.Add([this] {
    if (_gameManager) _gameManager->ExecuteFailCaseSaveActions();
    if (auto* publisher = Singleton::Get<Managers::PublisherEventManager>()) {
      publisher->LevelFailCase();
    }
  });
  _gameManager->OnLevelWinEnded.Add([] {
    if (auto* ui = Singleton::Get<UIManager>()) ui->ShowWinCase();
  });
  _gameManager->OnLevelFailEnded.Add([] {
    if (auto* ui = Singleton::Get<UIManager>()) ui->ShowFailCase();
  });
  _gameManager->OnLevelComplete.Add([] {});
}

void GameManagerEventBindings::GameInitialized() {
  // The switches are read and passed on once the audio and haptic managers exist to take them.
  if (auto* settings = Singleton::Get<Managers::SettingsManager>()) settings->CloseWindow();
  if (auto* score = Singleton::Get<ScoreManager>()) {
    score->SetScore(BindingsHelper::GetCoreSaveData().Score);
  }
  // The text comes from the save data, so it does not depend on the score manager being present.
  if (auto* ui = Singleton::Get<UIManager>()) {
    ui->SetGameScoreText(UIManager::WholeNumberText(BindingsHelper::GetCoreSaveData().Score));
    ui->SwitchHapticColor();
  }
  // Loading comes last, once score and UI are set. A saved LevelIndex of 7 loads 7, but if
  // PlaySpecificLevel is true and LevelToPlay is 3, it loads 3.
  if (auto* levels = Singleton::Get<LevelManager>()) {
    levels->LoadLevel(levels->PlaySpecificLevel() ? levels->LevelToPlay()
                                                  : BindingsHelper::GetCoreSaveData().LevelIndex);
  }
}

}  // namespace TolvekCore
