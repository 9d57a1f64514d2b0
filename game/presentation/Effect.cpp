/*
 * Turns one authored effect into a tween, which CloseEffector then joins or appends to its
 * sequence.
 */
#include "game/presentation/Effect.h"

#include <stdexcept>

#include "engine/tween/TweenSystem.h"

namespace TolvekCore::Effects {

engine::Tween Effect::Play(engine::Transform& target) const {
  engine::TweenSystem& tweens = engine::Tweens();
  engine::Tween tween;
  switch (myType) {
    case EffectType::Position:
      tween = tweens.LocalMove(target, value, duration);
      break;
    case EffectType::Rotation:
      tween = tweens.LocalRotate(target, value, duration);
      break;
    case EffectType::Scale:
      tween = tweens.Scale(target, value, duration);
      break;
    default:
      throw std::out_of_range("Effect type out of range");
  }
  // Ease and delay are set here once for all three kinds; an unknown type has already thrown by
  // this point.
  tween.SetEase(myEaseType).SetDelay(delay);
  return tween;
}

}  // namespace TolvekCore::Effects
