#pragma once
// Plays an authored list of effects on a target as one sequence: an Append effect starts after
// everything before it, a Join effect together with the one before it. The stamina door closes
// with it.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/presentation/Effect.h"

namespace TolvekCore::Effects {

class CloseEffector : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  std::vector<Effect> effectList;
  bool canPlay = true;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("target", target);
    v("effectList", effectList);
    v("canPlay", canPlay);
  }

  // `onKill` runs when the sequence dies (finished or killed), or at once when canPlay is false.
  void Play(std::function<void()> onKill = {});

  void OnDisable() override { _sequence.Kill(); }

 private:
  engine::Sequence _sequence;
  std::function<void()> _onKill;
};

}  // namespace TolvekCore::Effects
