#pragma once
// The base of a level object: the win and fail cases of the level are fired through it into the
// game manager's event lists.
#include "engine/scene/Component.h"
#include "game/core/ReactiveMessageHelper.h"

namespace TolvekCore {

class LevelMono : public engine::Component {
 public:
  struct LevelCompletedREvent final : ReactiveSystem::ReactiveGameEvent {};

  void FireLevelWinStartedCase();
  void FireLevelWinEndedCase();
  void FireLevelFailStartedCase();
  void FireLevelFailEndedCase();
  void SetLastLevelCompleteValues();
};

}  // namespace TolvekCore
