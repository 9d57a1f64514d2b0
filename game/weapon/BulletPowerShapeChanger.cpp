#include "game/weapon/BulletPowerShapeChanger.h"

#include "engine/tween/TweenSystem.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/messages/BulletPowerMessages.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame {

bool BulletPowerStatic::IgnorePowerShoot = false;
engine::Tween BulletPowerStatic::_counterTween;

std::deque<std::shared_ptr<const BulletPowerData>>& BulletPowerStatic::PowerDataQueue() {
  static std::deque<std::shared_ptr<const BulletPowerData>> queue;
  return queue;
}

void BulletPowerStatic::CheckDelay(float delayDuration) {
  if (IgnorePowerShoot) return;
  IgnorePowerShoot = true;
  _counterTween.Kill();
  _counterTween = engine::Tweens().DelayedCall(delayDuration, [] { IgnorePowerShoot = false; });
}

void BulletPowerStatic::ClearIgnorePowerShoot() {
  _counterTween.Kill();
  IgnorePowerShoot = false;
}

void BulletPowerShapeChanger::ShowOnly(engine::GameObject* shape) {
  if (engine::GameObject* base = baseRoot.Get()) base->SetActive(base == shape);
  for (auto& [powerId, root] : rootDict.Pairs()) {
    if (engine::GameObject* object = root.Get()) object->SetActive(object == shape);
  }
}

void BulletPowerShapeChanger::CheckChange(Bullet& bullet) {
  auto& queue = BulletPowerStatic::PowerDataQueue();
  if (!queue.empty() && !bullet.IgnorePower && !BulletPowerStatic::IgnorePowerShoot) {
    std::shared_ptr<const BulletPowerData> power = queue.front();
    queue.pop_front();
    if (power) {
      engine::Handle<engine::GameObject> shape;
      rootDict.TryGetValue(power->ID(), shape);
      ShowOnly(shape.Get());
      bullet.IncreaseDamage(power->GetPower(0));
      bullet.SetPower(power->ID());
      BulletPowerStatic::CheckDelay(0.5f);
      ReactiveSystem::ReactiveMessageHelper::Publish(BulletPowerShapeChangedREvent(&bullet, power));
      return;
    }
  }
  ShowOnly(baseRoot.Get());
}

}  // namespace TolvekGame::InGame
