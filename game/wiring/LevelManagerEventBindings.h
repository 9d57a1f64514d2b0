#pragma once
// The level manager's events: the clean-up before a load, the state's return to Init, and the
// work after it.
#include "game/core/BaseEventBindings.h"

namespace TolvekCore {

class LevelManagerEventBindings final : public BaseEventBindings {
 public:
  void BindEvents() override;

 private:
  static void BeforeLevelLoad();
  static void DestroyedLevel();
  static void AfterLevelLoad();
};

}  // namespace TolvekCore
