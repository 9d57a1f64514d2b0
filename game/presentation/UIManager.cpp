/*
 * Toggles the upgrade button group on game state changes, listening from Start until OnDestroy.
 * The handler is kept in a handle, so the listener is removed from the one it was added to, if
 * that still exists.
 */
#include "game/presentation/UIManager.h"

namespace TolvekGame::Managers {

using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

void UIManager::Construct() {
  BaseUIManager::Construct();
  MakeSingleton<UIManager>();
}

void UIManager::Start() {
  _stateHandler = GameStateHandler::Instance();
  if (_stateHandler) _stateHandler->OnGameStateChanged.Add(this, &UIManager::GameStateChanged);
}

void UIManager::OnDestroy() {
  if (_stateHandler) _stateHandler->OnGameStateChanged.Remove(this, &UIManager::GameStateChanged);
}

void UIManager::GameStateChanged(GameState state) {
  if (!upgradeButtonParent) return;
  if (state == GameState::InGame) upgradeButtonParent->SetActive(false);
  if (state == GameState::Init) upgradeButtonParent->SetActive(true);
}

}  // namespace TolvekGame::Managers
