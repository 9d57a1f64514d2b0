/*
 * Turns the UI manager's button events into calls on the game, settings, input, haptic and state
 * singletons. Handlers look up their targets when they fire and skip absent ones. Opening the
 * settings switches input off and pauses; the exit handler in the settings bindings reverses both.
 */
#include "game/wiring/UIManagerEventBindings.h"

#include "game/core/GameStateHandler.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/flow/SettingsManager.h"
#include "game/input/InputManager.h"
#include "game/presentation/HapticManager.h"

namespace TolvekCore {

using Helpers::Singleton;
using Managers::GameManager;

void UIManagerEventBindings::BindEvents() {
  _uiManager = Singleton::Get<TolvekGame::Managers::UIManager>();
  if (!_uiManager) return;
  _uiManager->OnSettingOpen.Add(&SettingOpen);
  _uiManager->OnHapticButtonClicked.Add(&HapticButtonClicked);
  _uiManager->OnNextButtonClicked.Add([] {
    if (auto* game = Singleton::Get<GameManager>()) game->NextLevelButtonClicked();
  });
  _uiManager->OnRestartButtonClicked.Add([] {
    if (auto* game = Singleton::Get<GameManager>()) game->RestartLevelClicked();
  });
}

void UIManagerEventBindings::SettingOpen() {
  if (auto* input = Singleton::Get<Managers::InputManager>()) input->DisableInput = true;
  // A second opening while paused keeps the state (a change to the current state is none).
  if (auto* state = Utility::GameStateHandler::Instance()) {
    state->ChangeGameState(Utility::GameState::Paused);
  }
}

void UIManagerEventBindings::HapticButtonClicked() {
  auto* settings = Singleton::Get<Managers::SettingsManager>();
  if (settings) settings->UIHapticButtonClicked();
  auto* haptics = Singleton::Get<Managers::HapticManager>();
  // The flag is read after the click has been passed to the settings, so the haptics get the new
  // value. In the reverse order they would lag one click behind.
  if (settings && haptics) haptics->SetIsDisable(settings->HapticDisabled());
}

}  // namespace TolvekCore
