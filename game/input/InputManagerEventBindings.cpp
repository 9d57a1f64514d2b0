/*
 * Looks up the input manager singleton and attaches handlers that do nothing to its events; when
 * no manager is registered, it returns without binding and does not retry.
 */
#include "game/input/InputManagerEventBindings.h"

#include "game/core/Singleton.h"
#include "game/input/InputManager.h"

namespace TolvekCore {

void InputManagerEventBindings::BindEvents() {
  auto* input = Helpers::Singleton::Get<Managers::InputManager>();
  if (!input) return;
  input->OnStartTouch.Add([](const InputSystem::TouchEventArgs&) {});
  input->OnPerformingTouch.Add([](const InputSystem::TouchEventArgs&) {});
  input->OnEndTouch.Add([](const InputSystem::TouchEventArgs&) {});
  input->OnFirstTouch.Add([] {});
}

}  // namespace TolvekCore
