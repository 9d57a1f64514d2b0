#pragma once
// Carried with a roll so the gun's pins can raise it; active only once the level had its first
// touch, so pins raise nothing before the player starts.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/ReactiveMessageHelper.h"

namespace TolvekGame::InGame {

class TapeBullet;

class TapePinDetector : public engine::Component {
 public:
  engine::Handle<TapeBullet> tapeBullet;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("tapeBullet", tapeBullet);
  }

  bool IsActive = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  ReactiveSystem::Subscription _firstTouch;
};

// Tags with no behaviour of their own: what rolls and stacks look for.
class TapeDetector : public engine::Component {};
class TapeModelChanger : public engine::Component {};

}  // namespace TolvekGame::InGame
