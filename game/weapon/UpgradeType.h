/*
 * Lists the seven weapon values that an upgrade can target, numbered 0 to 6, and pairs each with a
 * text name through the engine's name table.
 */
#pragma once
// The weapon values an upgrade door or a shop purchase can change.
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {

enum class UpgradeType : int32_t {
  FireRate = 0,
  BulletDamage = 1,
  BulletRange = 2,
  BulletSpeed = 3,
  Spread = 4,
  Bounce = 5,
  GunCount = 6,
};

}  // namespace TolvekGame::InGame::Interactable::DoorSystem

template <>
struct engine::EnumNames<TolvekGame::InGame::Interactable::DoorSystem::UpgradeType> {
  using E = TolvekGame::InGame::Interactable::DoorSystem::UpgradeType;
  // An enumerator added above needs its own entry here, or the table has no name for it.
  static constexpr EnumName<E> values[] = {
      {E::FireRate, "FireRate"},       {E::BulletDamage, "BulletDamage"},
      {E::BulletRange, "BulletRange"}, {E::BulletSpeed, "BulletSpeed"},
      {E::Spread, "Spread"},           {E::Bounce, "Bounce"},
      {E::GunCount, "GunCount"}};
};
