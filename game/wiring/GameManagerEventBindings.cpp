/*
 * Attaches the handlers that answer the game manager's events. When the game is initialized, the
 * saved values go to the settings, score and UI managers, and then a level is loaded. The start of
 * a win or a fail runs the save actions and the publisher's report, and its end shows the matching
 * screen. Handlers look up the other managers when the event fires and skip one that is absent,
 * but a missing core record makes BindingsHelper throw.
 */
#include "game/wiring/GameManagerEventBindings.h"

#include "game/analytics/PublisherEventManager.h"
#include "game/core/Singleton.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/HapticManager.h"
#include "game/presentation/UIManager.h"
#include "game/wiring/BindingsHelper.h"

namespace TolvekCore {

using Helpers::Singleton;
using Managers::GameManager;
using Managers::LevelManager;
using Managers::ScoreManager;
using TolvekGame::Managers::UIManager;

void GameManagerEventBindings::BindEvents() {
  _gameManager = Singleton::Get<GameManager>();
  if (!_gameManager) return;
  // The handlers added below capture this, so the bindings object has to live as long as the
  // manager can raise these events.
  _gameManager->OnGameInitialized.Add(&GameInitialized);
  // The win is reported before its save actions advance the level number.
  _gameManager->OnLevelWinStarted.Add([this] {
    if (auto* publisher = Singleton::Get<Managers::PublisherEventManager>()) {
      publisher->LevelWinCase();
    }
    if (_gameManager) _gameManager->ExecuteWinCaseSaveActions();
  });
  _gameManager->OnLevelFailStarted.Add([this] {
    // The order is the reverse of the win case: the fail report goes out after the save actions
    // have run.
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
  BindLevelReports();
}

void GameManagerEventBindings::BindLevelReports() {
  auto* publisher = Singleton::Get<Managers::PublisherEventManager>();
  // The publisher has to exist when BindEvents runs, otherwise no number source is installed.
  if (!publisher) return;
  // Given as a callback, so each request reads the number as it is then, including changes made by
  // save actions. An empty result means that there is no manager or no record yet.
  publisher->SetLevelNumberSource([]() -> std::optional<int32_t> {
    GameManager* game = Singleton::Get<GameManager>();
    if (!game || !game->GetCoreSaveData()) return std::nullopt;
    return game->GetCoreSaveData()->LevelNumber;
  });
}

void GameManagerEventBindings::GameInitialized() {
  if (auto* settings = Singleton::Get<Managers::SettingsManager>()) {
    // The saved switches are read and passed on when the audio and haptic managers exist to
    // take them: haptics, then sound, then music.
    auto* audio = Singleton::Get<Managers::AudioManager>();
    auto* haptics = Singleton::Get<Managers::HapticManager>();
    // With only one of the two managers present, none of the three switches is passed on; the
    // window is closed either way.
    if (audio && haptics) {
      settings->SetButtonStatusOnInitialize();
      haptics->SetIsDisable(settings->HapticDisabled());
      audio->SetDisableAudio(settings->SoundDisabled());
      audio->SetDisableMusic(settings->MusicDisabled());
    }
    settings->CloseWindow();
  }
  if (auto* score = Singleton::Get<ScoreManager>()) {
    score->SetScore(BindingsHelper::GetCoreSaveData().Score);
  }
  if (auto* ui = Singleton::Get<UIManager>()) {
    ui->SetGameScoreText(UIManager::WholeNumberText(BindingsHelper::GetCoreSaveData().Score));
    ui->SwitchHapticColor();
  }
  if (auto* levels = Singleton::Get<LevelManager>()) {
    // With PlaySpecificLevel on and LevelToPlay at 4, 4 is loaded whatever the save holds.
    // Otherwise the saved LevelIndex is used, and only then is the record read here.
    levels->LoadLevel(levels->PlaySpecificLevel() ? levels->LevelToPlay()
                                                  : BindingsHelper::GetCoreSaveData().LevelIndex);
  }
}

}  // namespace TolvekCore
