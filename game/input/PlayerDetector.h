#pragma once
// The trigger with which road objects notice the player: a collider entering or leaving the
// volume whose rigid body's object is the registered player raises TriggerEnter or TriggerExit
// with it; anything else is ignored.
#include "game/core/BaseDetector.h"

namespace TolvekGame::Player {

class PlayerManager;

class PlayerDetector : public Utility::BaseDetector<PlayerManager> {
 public:
  template <typename Visitor>
  void Fields(Visitor& /*v*/) {}
};

}  // namespace TolvekGame::Player
