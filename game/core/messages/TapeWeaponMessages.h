/*
 * Lets the tape weapon announce a shot, with the roll it fired and that roll's order number, and
 * an evolution, with the weapon alone.
 */
#pragma once
// Messages of the tape weapon.
#include "game/core/messages/ObjectField.h"

namespace TolvekGame::InGame {

class TapeBullet;
class TapeWeaponController;

struct TapeWeaponShootREvent final : ReactiveSystem::SenderMessage<TapeWeaponController> {
  TapeWeaponShootREvent(engine::Handle<TapeWeaponController> weapon,
                        engine::Handle<TapeBullet> roll, int bulletOrder)
      : SenderMessage(weapon), Roll(roll), BulletOrder(bulletOrder) {}
  const engine::Handle<TapeBullet> Roll;
  const int BulletOrder;
  template <typename Json>
  void WriteFields(Json& out) const {
    // This WriteFields hides the one in the base, so without this call the trace would lose the
    // weapon that sent the message.
    SenderMessage::WriteFields(out);
    out["TapeBullet"] = ReactiveSystem::ObjectField<Json>(Roll);
    out["BulletOrder"] = BulletOrder;
  }
};

struct TapeWeaponEvolvedREvent final : ReactiveSystem::SenderMessage<TapeWeaponController> {
  using SenderMessage::SenderMessage;
};

}  // namespace TolvekGame::InGame
