#pragma once
// The game manager's events: the boot's first level, the save steps of the win and fail cases,
// and the level reports around them (the publisher event manager reads the saved level number
// from the game manager and opens a level when a level object awakes).
#include "engine/scene/Handle.h"
#include "game/core/BaseEventBindings.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/flow/GameManager.h"

namespace TolvekCore {

class GameManagerEventBindings final : public BaseEventBindings {
 public:
  void BindEvents() override;

 private:
  static void GameInitialized();

  void BindLevelReports();

  engine::Handle<Managers::GameManager> _gameManager;
};

}  // namespace TolvekCore
