#pragma once
// The game manager's events: the boot's first level, and the save steps of the win and fail cases.
#include "engine/scene/Handle.h"
#include "game/core/BaseEventBindings.h"
#include "game/flow/GameManager.h"

namespace TolvekCore {

class GameManagerEventBindings final : public BaseEventBindings {
 public:
  void BindEvents() override;

 private:
  static void GameInitialized();

  engine::Handle<Managers::GameManager> _gameManager;
};

}  // namespace TolvekCore
