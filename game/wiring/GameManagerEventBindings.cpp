#include "game/wiring/GameManagerEventBindings.h"

#include "game/analytics/PublisherEventManager.h"
#include "game/core/Singleton.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/SettingsManager.h"
#include "game/wiring/BindingsHelper.h"

namespace TolvekCore {

using Helpers::Singleton;
using Managers::GameManager;
using Managers::LevelManager;
using Managers::ScoreManager;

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
  _gameManager->OnLevelFailStarted.Add([this] {
    if (_gameManager) _gameManager->ExecuteFailCaseSaveActions();
    if (auto* publisher = Singleton::Get<Managers::PublisherEventManager>()) {
      publisher->LevelFailCase();
    }
  });
  _gameManager->OnLevelComplete.Add([] {});
  BindLevelReports();
}

void GameManagerEventBindings::BindLevelReports() {
  auto* publisher = Singleton::Get<Managers::PublisherEventManager>();
  if (!publisher) return;
  publisher->SetLevelNumberSource([]() -> std::optional<int32_t> {
    GameManager* game = Singleton::Get<GameManager>();
    if (!game || !game->GetCoreSaveData()) return std::nullopt;
    return game->GetCoreSaveData()->LevelNumber;
  });
  _levelAwake.Dispose();
  _levelAwake =
      ReactiveSystem::ReactiveMessageHelper::OnEvent<TolvekGame::InGame::Level::LevelAwakeREvent>()
          .Subscribe([](const auto&) {
            if (auto* reporter = Singleton::Get<Managers::PublisherEventManager>()) {
              reporter->LevelStarted();
            }
          });
}

void GameManagerEventBindings::GameInitialized() {
  // The switches are read and passed on once the audio and haptic managers exist to take them.
  if (auto* settings = Singleton::Get<Managers::SettingsManager>()) settings->CloseWindow();
  if (auto* score = Singleton::Get<ScoreManager>()) {
    score->SetScore(BindingsHelper::GetCoreSaveData().Score);
  }
  if (auto* levels = Singleton::Get<LevelManager>()) {
    levels->LoadLevel(levels->PlaySpecificLevel() ? levels->LevelToPlay()
                                                  : BindingsHelper::GetCoreSaveData().LevelIndex);
  }
}

}  // namespace TolvekCore
