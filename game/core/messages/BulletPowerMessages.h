/*
 * Carries bullet powers between systems: one message says that a power was collected and at which
 * star level, the other that a bullet took its shape from a power. Both share ownership of the
 * power data, so it lives at least as long as the message.
 */
#pragma once
// Messages of the bullet powers. The power data is a data asset, shared by reference.
#include <memory>

#include "engine/scene/Handle.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/messages/ObjectField.h"

namespace TolvekGame::InGame {

class Bullet;
class BulletPowerData;

struct BulletPowerCollectedREvent final : ReactiveSystem::ReactiveGameEvent {
  BulletPowerCollectedREvent(std::shared_ptr<const BulletPowerData> data, int starLevel)
      : Data(std::move(data)), StarLevel(starLevel) {}
  const std::shared_ptr<const BulletPowerData> Data;
  const int StarLevel;
  template <typename Json>
  void WriteFields(Json& out) const {
    // The trace tells only whether there was data, not which power it was.
    out["BulletPowerData"] = Data != nullptr;
    out["StarLevel"] = StarLevel;
  }
};

struct BulletPowerShapeChangedREvent final : ReactiveSystem::ReactiveGameEvent {
  BulletPowerShapeChangedREvent(engine::Handle<Bullet> bullet,
                                std::shared_ptr<const BulletPowerData> data)
      : TargetBullet(bullet), Data(std::move(data)) {}
  // A handle does not keep the bullet alive; once it is gone, the trace shows null.
  const engine::Handle<Bullet> TargetBullet;
  const std::shared_ptr<const BulletPowerData> Data;
  template <typename Json>
  void WriteFields(Json& out) const {
    out["Bullet"] = ReactiveSystem::ObjectField<Json>(TargetBullet);
    out["BulletPowerData"] = Data != nullptr;
  }
};

}  // namespace TolvekGame::InGame
