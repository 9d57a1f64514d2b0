#pragma once
// How a road object (door, obstacle, stack, bonus target) receives bullets. A bullet entering the
// trigger is stuck, handed to a stack, or triggered (dropped, bounced, let through or stopped),
// then the owner's reaction runs through TriggerEnter. An explosion entering the trigger counts a
// hit for its bullet through TriggerEnter only: the bullet itself, which may already be back in
// its pool, is not touched again.
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace TolvekGame::InGame {

class Bullet;

class BulletDetector : public engine::Component {
 public:
  bool canDown = false;   // hit bullets drop
  bool canStuck = false;  // hit bullets stick to stuckParent
  engine::Handle<engine::GameObject> stuckParent;
  bool haveConstrain = false;
  engine::Handle<engine::GameObject> constrainTarget;  // may be empty: the bullet's own position
  engine::Vector2 constrainYRandom;                    // min, max of a random height offset
  bool haveForwardOffset = false;
  float forwardOffset = 0.0f;
  bool ignoreDestroy = false;  // bullets pass through
  bool triggerStack = false;   // bullets hand their roll to the stack (StackHit)
  bool canSpawnText = false;   // a hit text at the bullet
  bool canBounceBullets = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("canDown", canDown);
    v("canStuck", canStuck);
    v("stuckParent", stuckParent);
    v("haveConstrain", haveConstrain);
    v("constrainTarget", constrainTarget);
    v("constrainYRandom", constrainYRandom);
    v("haveForwardOffset", haveForwardOffset);
    v("forwardOffset", forwardOffset);
    v("ignoreDestroy", ignoreDestroy);
    v("triggerStack", triggerStack);
    v("canSpawnText", canSpawnText);
    v("canBounceBullets", canBounceBullets);
  }

  // The owner's reactions, invoked in order.
  engine::Event<Bullet&> TriggerEnter;
  engine::Event<Bullet&> TriggerExit;
  // The stack of a triggerStack detector takes the bullet's roll here (its AddTapeBullet); the
  // bullet is pooled right after.
  engine::Event<Bullet&> StackHit;

  void TriggerBullet(Bullet& bullet);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SpawnText(const Bullet& bullet) const;
};

// On a bullet that is not the player's: the first bullet of the player that meets it ends it.
class EnemyBulletDetector : public engine::Component {
 public:
  engine::Handle<Bullet> myBullet;
  engine::TemplateRef<> hitParticle;  // may be empty

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("myBullet", myBullet);
    v("hitParticle", hitParticle);
  }

  void OnEnable() override { _isDone = false; }
  void OnTriggerEnter(engine::Collider& other) override { Hit(other, true); }
  void OnTriggerExit(engine::Collider& other) override { Hit(other, false); }

 private:
  void Hit(engine::Collider& other, bool entering);
  bool _isDone = false;
};

}  // namespace TolvekGame::InGame
