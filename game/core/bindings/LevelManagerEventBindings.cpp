/*
 * Ties three static handlers to the level manager's load events, so that what belongs to the old
 * level is cleared before the next one arrives. Before a load, the score is reset and the
 * subscriptions, objects and tweens are ended; the destroy event puts the game state back to Init;
 * after the load, the game manager starts uncovering the screen.
 */
#include "game/core/bindings/LevelManagerEventBindings.h"

#include "engine/tween/TweenSystem.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/core/bindings/BindingsHelper.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreManager.h"
#include "game/input/InputManager.h"

namespace TolvekCore {

using Helpers::Singleton;
using TolvekGame::InGame::Level;

void LevelManagerEventBindings::BindEvents() {
  auto* levels = Singleton::Get<Managers::LevelManager>();
  if (!levels) return;
  levels->OnBeforeLevelLoad.Add(&BeforeLevelLoad);
  levels->OnDestroyedLevel.Add(&DestroyedLevel);
  levels->OnAfterLevelLoad.Add(&AfterLevelLoad);
}

void LevelManagerEventBindings::BeforeLevelLoad() {
  if (auto* score = Singleton::Get<Managers::ScoreManager>()) {
    score->SetScore(BindingsHelper::GetCoreSaveData().Score);
    score->ResetLevelScore();
  }
  // The old level leaves the registry here, so the lookup in AfterLevelLoad does not start from
  // its entry.
  Singleton::Remove<Level>();
  ReactiveSystem::ReactiveMessageHelper::EndLevelSubscriptions();
  Helpers::TolvekObjectHelper::ClearAll();
  // This also ends a running fade. The fader's kill callback then moves the cover to its end
  // value, so a load in mid-fade does not leave it half-way.
  engine::TweenSystem::Current().KillAll(false);
}

void LevelManagerEventBindings::DestroyedLevel() {
  if (auto* state = Utility::GameStateHandler::Instance()) {
    state->ChangeGameState(Utility::GameState::Init);
  }
}

void LevelManagerEventBindings::AfterLevelLoad() {
  if (auto* gameManager = Singleton::Get<Managers::GameManager>()) gameManager->LevelLoadFadeOut();
  if (auto* input = Singleton::Get<Managers::InputManager>()) input->FirstTouchEnabled = false;
  (void)Singleton::Get<Level>();
}

}  // namespace TolvekCore
