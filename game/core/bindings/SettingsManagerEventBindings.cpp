/*
 * Binds the exit button of the settings: a click lifts the input block and puts the game back into
 * the state before the current one, so the handler need not know where the settings were opened
 * from.
 */
#include "game/core/bindings/SettingsManagerEventBindings.h"

#include "game/core/GameStateHandler.h"
#include "game/core/Singleton.h"
#include "game/flow/SettingsManager.h"
#include "game/input/InputManager.h"

namespace TolvekCore {

void SettingsManagerEventBindings::BindEvents() {
  auto* settings = Helpers::Singleton::Get<Managers::SettingsManager>();
  if (!settings) return;
  settings->OnExitButtonClicked.Add([] {
    if (auto* input = Helpers::Singleton::Get<Managers::InputManager>())
      input->DisableInput = false;
    if (auto* state = Utility::GameStateHandler::Instance()) {
      state->ChangeGameState(state->PreviousState());
    }
  });
}

}  // namespace TolvekCore
