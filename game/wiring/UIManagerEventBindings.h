#pragma once
// The UI manager's events: opening the settings pauses the game, the haptic button flips the
// setting, and the next and restart buttons start the game manager's level change.
#include "engine/scene/Handle.h"
#include "game/core/BaseEventBindings.h"
#include "game/presentation/UIManager.h"

namespace TolvekCore {

class UIManagerEventBindings final : public BaseEventBindings {
 public:
  void BindEvents() override;

 private:
  static void SettingOpen();
  static void HapticButtonClicked();

  engine::Handle<TolvekGame::Managers::UIManager> _uiManager;
};

}  // namespace TolvekCore
