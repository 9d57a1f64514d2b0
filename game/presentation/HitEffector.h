#pragma once
// A scale punch on a hit object: up by the multiplier over hitDuration, then back over the same.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace TolvekCore::Effects {

class HitEffector : public engine::Component {
 public:
  float hitScaleMultiplier = 1.1f;
  float hitDuration = 1.1f;  // seconds each way
  engine::Handle<engine::GameObject> hitPoint;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("hitScaleMultiplier", hitScaleMultiplier);
    v("hitDuration", hitDuration);
    v("hitPoint", hitPoint);
  }

  void Play();

  void Awake() override;
  void OnDisable() override { _sequence.Kill(); }

 private:
  engine::Vector3 _initialScale{1, 1, 1};
  engine::Sequence _sequence;
};

}  // namespace TolvekCore::Effects
