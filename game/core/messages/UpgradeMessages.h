/*
 * Reports how far an upgrade button has got as one ratio. The value is not clamped here; its range
 * is up to the publisher.
 */
#pragma once
// Messages of the upgrade shop.
#include "game/core/ReactiveMessageHelper.h"

namespace TolvekGame::InGame::UpgradeSystem {

struct PartialButtonUpgradedREvent final : ReactiveSystem::ReactiveGameEvent {
  explicit PartialButtonUpgradedREvent(float ratio) : Ratio(ratio) {}
  const float Ratio;
  void WriteFields(nlohmann::ordered_json& out) const { out["Ratio"] = Ratio; }
};

}  // namespace TolvekGame::InGame::UpgradeSystem
