/*
 * Carries the game from one level to the next in three steps. Before a load it shows the level
 * number and score and then drops what belongs to the outgoing level. When that level is destroyed
 * the game state returns to Init, and after the load the sound pitch, UI, fade and touch flag are
 * set for the new one.
 */
#include "game/wiring/LevelManagerEventBindings.h"

#include <string>

#include "engine/tween/TweenSystem.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "game/input/InputManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/wiring/BindingsHelper.h"

namespace TolvekCore {

using Helpers::Singleton;
using TolvekGame::InGame::Level;
using TolvekGame::Managers::UIManager;

void LevelManagerEventBindings::BindEvents() {
  auto* levels = Singleton::Get<Managers::LevelManager>();
  if (!levels) return;
  levels->OnBeforeLevelLoad.Add(&BeforeLevelLoad);
  levels->OnDestroyedLevel.Add(&DestroyedLevel);
  levels->OnAfterLevelLoad.Add(&AfterLevelLoad);
}

void LevelManagerEventBindings::BeforeLevelLoad() {
  auto* ui = Singleton::Get<UIManager>();
  // The saved number is one behind the text: a saved 4 is shown as 5.
  if (ui) {
    // Widened: a saved number at the top of its range still reads as the next one.
    ui->SetLevelText(
        std::to_string(static_cast<long long>(BindingsHelper::GetCoreSaveData().LevelNumber) + 1));
  }
  auto* score = Singleton::Get<Managers::ScoreManager>();
  if (ui && score) ui->SetGameScoreText(UIManager::WholeNumberText(score->GameScore()->Value()));
  if (score) {
    // The total goes back to the saved value and the level's own score starts over.
    score->SetScore(BindingsHelper::GetCoreSaveData().Score);
    score->ResetLevelScore();
  }
  // Removed so that a lookup during the load can't return the outgoing level.
  Singleton::Remove<Level>();
  // Ends subscriptions such as those of TapeWeaponController, so the old level's objects don't
  // react to messages of the new one.
  ReactiveSystem::ReactiveMessageHelper::EndLevelSubscriptions();
  Helpers::TolvekObjectHelper::ClearAll();
  // This reaches every tween, not just the level's, so one meant to run across the change has to
  // be started after this point.
  engine::TweenSystem::Current().KillAll(false);
}

void LevelManagerEventBindings::DestroyedLevel() {
  if (auto* state = Utility::GameStateHandler::Instance()) {
    state->ChangeGameState(Utility::GameState::Init);
  }
}

void LevelManagerEventBindings::AfterLevelLoad() {
  if (auto* audio = Singleton::Get<Managers::AudioManager>()) audio->ResetPitch();
  if (auto* ui = Singleton::Get<UIManager>()) ui->ShowInGameUI();
  if (auto* gameManager = Singleton::Get<Managers::GameManager>()) gameManager->LevelLoadFadeOut();
  if (auto* input = Singleton::Get<Managers::InputManager>()) input->FirstTouchEnabled = false;
  (void)Singleton::Get<Level>();
}

}  // namespace TolvekCore
