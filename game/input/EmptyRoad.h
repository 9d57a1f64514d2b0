#pragma once
// A gap in the road. Its collider, on the "Road" layer, is what makes a runner's fall test fail;
// its player trigger (below the surface) ends the level as failed when the falling player reaches
// it, once however many of the player's colliders enter. A player who has passed the gap safely
// (far away and not falling) finds the gap's collider disabled behind it.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/ITolvekObject.h"
#include "game/input/LevelEndPlayerDetector.h"
#include "game/input/PlayerDetector.h"

namespace TolvekGame::InGame {

class EmptyRoad : public engine::Component, public TolvekCore::Helpers::ITolvekObject {
 public:
  engine::Handle<Player::PlayerDetector> playerDetector;
  engine::Handle<Player::LevelEndPlayerDetector> levelEndPlayerDetector;
  engine::Handle<engine::Collider> myCollider;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("playerDetector", playerDetector);
    v("levelEndPlayerDetector", levelEndPlayerDetector);
    v("myCollider", myCollider);
  }

  int InstanceID() const override { return _instanceId; }
  void SetInstanceID(int id) override { _instanceId = id; }

  void PlayerFarAway();
  void PlayerEnter(Player::PlayerManager& player);
  bool HasFailed() const { return _failed; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _instanceId = 0;
  bool _failed = false;
  engine::ListenerId _enterListener;
  engine::ListenerId _farAwayListener;
};

}  // namespace TolvekGame::InGame
