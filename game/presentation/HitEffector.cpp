/*
 * Punches the hit object's scale up and back, measured from the scale recorded in Awake.
 */
#include "game/presentation/HitEffector.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace TolvekCore::Effects {

void HitEffector::Awake() {
  if (!hitPoint) hitPoint = &GetGameObject();
  _initialScale = hitPoint->GetTransform().LocalScale();
}

void HitEffector::Play() {
  if (!hitPoint) return;
  _sequence.Kill();
  engine::TweenSystem& tweens = engine::Tweens();
  engine::Transform& point = hitPoint->GetTransform();
  _sequence = tweens.CreateSequence();
  // Both ends derive from _initialScale, not the current scale, so a hit that cuts a running punch
  // cannot make the object grow: 1 goes to 1.1 and back to 1.
  _sequence.Append(tweens.Scale(point, _initialScale * hitScaleMultiplier, hitDuration))
      .Append(tweens.Scale(point, _initialScale, hitDuration));
}

}  // namespace TolvekCore::Effects
