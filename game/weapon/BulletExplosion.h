#pragma once
// The sphere a power bullet's explosion leaves for 0.1 s: every bullet detector inside it counts a
// hit on behalf of its bullet. It carries a kinematic body, since a trigger pair needs a body on
// one side. While enabled it is in the object registry under its object's instance id.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/ITolvekObject.h"

namespace TolvekGame::InGame {

class Bullet;

class BulletExplosion : public engine::Component, public TolvekCore::Helpers::ITolvekObject {
 public:
  engine::Handle<engine::SphereCollider> sphereCol;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("sphereCol", sphereCol);
  }

  int InstanceID() const override { return _instanceId; }
  void SetInstanceID(int id) override { _instanceId = id; }
  engine::SphereCollider* SphereCol() const { return sphereCol.Get(); }

  // The bullet this explosion hits for, and the flight it exploded on.
  void SetTargetBullet(Bullet& bullet);
  // The bullet, while it is still on the flight it exploded on (even if that flight has ended
  // since); null once it is gone or launched again.
  Bullet* TargetBullet() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _instanceId = 0;
  engine::Handle<Bullet> _targetBullet;
  int _flight = 0;
};

}  // namespace TolvekGame::InGame
