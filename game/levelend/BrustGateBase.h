#pragma once
// A gate that funnels bullets: every bullet entering its trigger slides sideways to the x of the
// gate's entrance over a fifth of a second while it flies on. The bullet's own lane steering takes
// over again after that, so what the gate feeds stands within a few units behind the entrance.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/weapon/BulletDetector.h"

namespace TolvekGame::InGame {

class Bullet;

class BrustGateBase : public engine::Component {
 public:
  static constexpr float kPullSeconds = 0.2f;

  engine::Handle<engine::GameObject> gateEnterence;
  engine::Handle<BulletDetector> bulletDetector;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("gateEnterence", gateEnterence);
    v("bulletDetector", bulletDetector);
  }

  // Starts the bullet's slide to the entrance; a bullet pooled or launched again meanwhile is
  // left alone.
  void BulletHit(Bullet& bullet);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ListenerId _bulletListener;
};

}  // namespace TolvekGame::InGame
