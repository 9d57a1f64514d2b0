/*
 * Chains the authored effects into one sequence and hands the caller's callback to its kill
 * handler.
 */
#include "game/presentation/CloseEffector.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace TolvekCore::Effects {

void CloseEffector::Play(std::function<void()> onKill) {
  if (!canPlay) {
    if (onKill) onKill();
    return;
  }
  // The old sequence dies before _onKill is overwritten, because its kill handler runs whatever
  // _onKill holds at that moment.
  _sequence.Kill();
  _onKill = std::move(onKill);
  engine::TweenSystem& tweens = engine::Tweens();
  _sequence = tweens.CreateSequence();
  engine::Transform& transform = target ? target->GetTransform() : GetTransform();
  for (const Effect& effect : effectList) {
    engine::Tween tween = effect.Play(transform);
    if (effect.MySequenceType() == SequenceType::Join) {
      _sequence.Join(tween);
    } else {
      _sequence.Append(tween);
    }
  }
  _sequence.OnKill([this] {
    // Emptied before the call, so a callback that calls Play again can store its own.
    std::function<void()> callback = std::move(_onKill);
    _onKill = nullptr;
    if (callback) callback();
  });
}

}  // namespace TolvekCore::Effects
