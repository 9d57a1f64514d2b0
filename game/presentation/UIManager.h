#pragma once
// The game's UI manager: the framework's screens plus the upgrade-shop button group, shown while a
// level waits for its first tap (Init) and hidden once play starts (InGame); pausing and the bonus
// leave it as it is.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/GameState.h"
#include "game/core/GameStateHandler.h"
#include "game/presentation/BaseUIManager.h"

namespace TolvekGame::Managers {

class UIManager : public TolvekCore::Managers::BaseUIManager {
 public:
  engine::Handle<engine::GameObject> upgradeButtonParent;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseUIManager::Fields(v);
    v("upgradeButtonParent", upgradeButtonParent);
  }

  void Construct() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void GameStateChanged(TolvekCore::Utility::GameState state);

  engine::Handle<TolvekCore::Utility::GameStateHandler> _stateHandler;
};

}  // namespace TolvekGame::Managers
