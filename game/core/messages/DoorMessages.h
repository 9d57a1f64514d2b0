/*
 * Announces a new maximum capacity for a stamina door as a whole number. It names no door, so
 * listeners learn only the value.
 */
#pragma once
// Messages of the road's doors.
#include "game/core/ReactiveMessageHelper.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {

struct ChangeStaminaDoorMaxCapacity final : ReactiveSystem::ReactiveGameEvent {
  explicit ChangeStaminaDoorMaxCapacity(int maxCapacity) : MaxCapacity(maxCapacity) {}
  const int MaxCapacity;
  void WriteFields(nlohmann::ordered_json& out) const { out["MaxCapacity"] = MaxCapacity; }
};

}  // namespace TolvekGame::InGame::Interactable::DoorSystem
