/*
 * Gives the bindings one checked way to the saved core record: the manager and its record are
 * tested at each call, so callers get a reference and need no null check.
 */
#include "game/wiring/BindingsHelper.h"

#include <stdexcept>

#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"

namespace TolvekCore::BindingsHelper {

Managers::CoreSaveData& GetCoreSaveData() {
  auto* gameManager = Helpers::Singleton::Get<Managers::GameManager>();
  if (!gameManager) throw std::runtime_error("Game Manager is not found");
  if (!gameManager->GetCoreSaveData()) throw std::runtime_error("Core save data is not found.");
  return *gameManager->GetCoreSaveData();
}

}  // namespace TolvekCore::BindingsHelper
