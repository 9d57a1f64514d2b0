#pragma once
// The tuning of a runner (a unit): cruising speed, acceleration, the knock-back speed and the roll
// rate; the player has an asset type of its own. The bump settings shape the small hop over a bump
// obstacle.
#include "engine/assets/DataAsset.h"

namespace TolvekGame::Units {

class UnitSettings : public engine::DataAsset {
 public:
  float accelerationSpeed = 15.0f;  // units per second squared toward the target speed
  float negativeSpeed = -15.0f;     // the speed a hit sets (backwards)
  float unitMoveSpeed = 10.0f;      // cruising speed, units per second
  float unitTurnSpeed = 360.0f;     // scale of the roll rate
  float unitBonusSpeed = 20.0f;     // kept in the asset; nothing reads it
  float unitSideSpeed = 24.0f;      // kept in the asset; nothing reads it

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("accelerationSpeed", accelerationSpeed);
    v("negativeSpeed", negativeSpeed);
    v("unitMoveSpeed", unitMoveSpeed);
    v("unitTurnSpeed", unitTurnSpeed);
    v("unitBonusSpeed", unitBonusSpeed);
    v("unitSideSpeed", unitSideSpeed);
  }

  virtual float UnitMoveSpeed() const { return unitMoveSpeed; }
  virtual float UnitTurnSpeed() const { return unitTurnSpeed; }
  virtual float UnitBonusSpeed() const { return unitBonusSpeed; }
  virtual float UnitSideSpeed() const { return unitSideSpeed; }
  float AccelerationSpeed() const { return accelerationSpeed; }
  float NegativeSpeed() const { return negativeSpeed; }
};

// The player's own asset type, with the same values.
class PlayerUnitSettings : public UnitSettings {
 public:
  float UnitMoveSpeed() const override { return unitMoveSpeed; }
  float UnitTurnSpeed() const override { return unitTurnSpeed; }
  float UnitBonusSpeed() const override { return unitBonusSpeed; }
  float UnitSideSpeed() const override { return unitSideSpeed; }
};

class UnitBumpEffectSettings : public engine::DataAsset {
 public:
  float bumpHeightValue = 0.5f;        // units
  float bumpDuration = 0.07f;          // seconds up
  float bumpRecoveryDuration = 0.07f;  // seconds back down

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("bumpHeightValue", bumpHeightValue);
    v("bumpDuration", bumpDuration);
    v("bumpRecoveryDuration", bumpRecoveryDuration);
  }

  float BumpHeightValue() const { return bumpHeightValue; }
  float BumpDuration() const { return bumpDuration; }
  float BumpRecoveryDuration() const { return bumpRecoveryDuration; }
};

}  // namespace TolvekGame::Units
