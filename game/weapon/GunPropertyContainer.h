#pragma once
// One curve property of a gun: an abstract level (authored base + in-level bonus + bought shop
// level) turned into a real value. The level is mapped from [rangeMin, rangeMax] onto the
// curve's key span, and the curve's value there from the span of its sampled values onto
// [realMin, realMax], so the output never leaves [realMin, realMax].
#include "engine/assets/Curve.h"
#include "game/weapon/UpgradeType.h"

namespace TolvekGame::InGame {

class GunPropertyContainer {
 public:
  using UpgradeType = Interactable::DoorSystem::UpgradeType;

  UpgradeType upgradeType = UpgradeType::FireRate;  // informational
  float baseValue = 0.0f;
  float temporaryUpgrade = 0.0f;
  float permanentUpgrade = 0.0f;
  engine::Curve curve;
  // Sampling step on [0, 1]; below 0.01 the real value is frozen at its last value.
  float curvePrecision = 0.1f;
  float rangeMin = 0.0f;
  float rangeMax = 1.0f;
  float realMin = 0.0f;
  float realMax = 1.0f;
  float realValue = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("upgradeType", upgradeType);
    v("baseValue", baseValue);
    v("temporaryUpgrade", temporaryUpgrade);
    v("permanentUpgrade", permanentUpgrade);
    v("curve", curve);
    v("curvePrecision", curvePrecision);
    v("rangeMin", rangeMin);
    v("rangeMax", rangeMax);
    v("realMin", realMin);
    v("realMax", realMax);
    v("realValue", realValue);
  }

  float RealValue() const { return realValue; }
  float Level() const { return baseValue + temporaryUpgrade + permanentUpgrade; }

  void UpdateRealValue();
  void ResetTemporaryUpgrades();
  // Authoring aid: finds the base value at which the current bonuses give the wanted realValue.
  void ValidateBaseValue();

 private:
  struct SampledSpan {
    float smallest;
    float largest;
  };
  bool Frozen() const { return curvePrecision < 0.01f; }
  // The extreme curve values on times 0, p, 2p, ... <= 1, the time advanced by repeated float
  // addition (so with p = 0.1 the time 1 itself is not sampled).
  SampledSpan SampleSpan() const;
};

}  // namespace TolvekGame::InGame
