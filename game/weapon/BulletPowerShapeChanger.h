#pragma once
// The launch of a player bullet meets the power queue here: a bullet that takes a queued power
// swaps to that power's shape, gains its damage bonus and keeps the power for its first hit. At
// most one power bullet is launched per 0.5 s (BulletPowerStatic::IgnorePowerShoot).
#include <deque>
#include <memory>
#include <string>

#include "engine/assets/SerializedDictionary.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/weapon/BulletPowerData.h"

namespace TolvekGame::InGame {

class Bullet;

// The queue of ready powers, filled by the cards and drained by player bullets.
struct BulletPowerStatic {
  static std::deque<std::shared_ptr<const BulletPowerData>>& PowerDataQueue();
  // True while power shots are held off.
  static bool IgnorePowerShoot();
  // Holds off power shots for `delayDuration` seconds of game time, unless already holding off.
  static void CheckDelay(float delayDuration);
  // The level clears the hold-off before its first tick.
  static void ClearIgnorePowerShoot();

 private:
  // The hold-off ends at this time of the world's scaled clock. A time rather than a timer, so
  // that no handle outlives the world whose tweens would run it.
  static bool _ignorePowerShoot;
  static double _releaseTime;
};

class BulletPowerShapeChanger : public engine::Component {
 public:
  engine::Handle<engine::GameObject> baseRoot;
  // A power's shape by the power's id.
  engine::SerializedDictionary<std::string, engine::Handle<engine::GameObject>> rootDict;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("baseRoot", baseRoot);
    v("rootDict", rootDict);
  }

  // Called right after a player bullet is constructed.
  void CheckChange(Bullet& bullet);

 private:
  void ShowOnly(engine::GameObject* shape);
};

}  // namespace TolvekGame::InGame
