/*
 * Carries experience through a level: amounts to add or take away, the total that results, and
 * bare signals for reset and upgrade. The direction of a change lies in the message type, since
 * both amount messages use the same Exp field.
 */
#pragma once
// Messages of the in-level experience bar.
#include "game/core/ReactiveMessageHelper.h"

namespace TolvekGame::InGame::ExperienceSystem {

struct IncreaseExpREvent final : ReactiveSystem::ReactiveGameEvent {
  explicit IncreaseExpREvent(float exp) : Exp(exp) {}
  const float Exp;
  void WriteFields(nlohmann::ordered_json& out) const { out["Exp"] = Exp; }
};

struct DecreaseExpREvent final : ReactiveSystem::ReactiveGameEvent {
  explicit DecreaseExpREvent(float exp) : Exp(exp) {}
  const float Exp;
  void WriteFields(nlohmann::ordered_json& out) const { out["Exp"] = Exp; }
};

// Holds the total itself, not a difference, so a listener that missed earlier messages can still
// show the right value.
struct TotalExpChangedREvent final : ReactiveSystem::ReactiveGameEvent {
  TotalExpChangedREvent(float totalExp, bool isFirst) : TotalExp(totalExp), IsFirst(isFirst) {}
  const float TotalExp;
  const bool IsFirst;
  void WriteFields(nlohmann::ordered_json& out) const {
    out["TotalExp"] = TotalExp;
    out["IsFirst"] = IsFirst;
  }
};

struct ResetInGameExpREvent final : ReactiveSystem::ReactiveGameEvent {};
struct UpgradeExpREvent final : ReactiveSystem::ReactiveGameEvent {};

}  // namespace TolvekGame::InGame::ExperienceSystem
