#pragma once
// A power lying on the road: the first time the player runs into it, its card is announced
// (BulletPowerCollectedREvent, star level 0) and the pickup goes away.
#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/input/PlayerDetector.h"
#include "game/weapon/BulletPowerData.h"

namespace TolvekGame::InGame {

class BulletPowerCollectable : public engine::Component {
 public:
  engine::AssetRef<BulletPowerData> bulletPowerData;
  engine::Handle<Player::PlayerDetector> playerDetector;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("bulletPowerData", bulletPowerData);
    v("playerDetector", playerDetector);
  }

  bool IsCollected() const { return _isCollected; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Collect();

  bool _isCollected = false;
  engine::ListenerId _listener;
};

}  // namespace TolvekGame::InGame
