/*
 * Decides at launch whether a bullet takes the power at the front of the queue. It does so only if
 * a power is queued, the bullet accepts powers and no hold-off is running; otherwise it shows its
 * base shape. Queue and hold-off are static, so all bullets share them.
 */
#include "game/weapon/BulletPowerShapeChanger.h"

#include "engine/scene/Time.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/messages/BulletPowerMessages.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame {

bool BulletPowerStatic::_ignorePowerShoot = false;
double BulletPowerStatic::_releaseTime = 0.0;

std::deque<std::shared_ptr<const BulletPowerData>>& BulletPowerStatic::PowerDataQueue() {
  static std::deque<std::shared_ptr<const BulletPowerData>> queue;
  return queue;
}

bool BulletPowerStatic::IgnorePowerShoot() {
  // The hold-off expires when it is asked about: set at 10.0 for 0.5 s, it is cleared by the first
  // query at 10.5 or later.
  if (_ignorePowerShoot && engine::Time::TimeSinceStart() >= _releaseTime) {
    _ignorePowerShoot = false;
  }
  return _ignorePowerShoot;
}

void BulletPowerStatic::CheckDelay(float delayDuration) {
  if (IgnorePowerShoot()) return;
  _ignorePowerShoot = true;
  _releaseTime = engine::Time::TimeSinceStart() + delayDuration;
}

void BulletPowerStatic::ClearIgnorePowerShoot() {
  _ignorePowerShoot = false;
}

void BulletPowerShapeChanger::ShowOnly(engine::GameObject* shape) {
  // Every root is set, not just the wanted one, so a reused bullet loses the shape of its previous
  // flight.
  if (engine::GameObject* base = baseRoot.Get()) base->SetActive(base == shape);
  for (auto& [powerId, root] : rootDict.Pairs()) {
    if (engine::GameObject* object = root.Get()) object->SetActive(object == shape);
  }
}

void BulletPowerShapeChanger::CheckChange(Bullet& bullet) {
  auto& queue = BulletPowerStatic::PowerDataQueue();
  if (!queue.empty() && !bullet.IgnorePower && !BulletPowerStatic::IgnorePowerShoot()) {
    std::shared_ptr<const BulletPowerData> power = queue.front();
    // Popped before the null check, so an empty entry cannot block the queue.
    queue.pop_front();
    if (power) {
      engine::Handle<engine::GameObject> shape;
      rootDict.TryGetValue(power->ID(), shape);
      ShowOnly(shape.Get());
      bullet.IncreaseDamage(power->GetPower(0));
      bullet.SetPower(power->ID());
      BulletPowerStatic::CheckDelay(0.5f);
      // Published last, so listeners find the bullet with its damage and power already set.
      ReactiveSystem::ReactiveMessageHelper::Publish(BulletPowerShapeChangedREvent(&bullet, power));
      return;
    }
  }
  ShowOnly(baseRoot.Get());
}

}  // namespace TolvekGame::InGame
