#include "game/wiring/ScoreManagerEventBindings.h"

#include "game/core/Singleton.h"
#include "game/flow/ScoreManager.h"

namespace TolvekCore {

void ScoreManagerEventBindings::BindEvents() {
  auto* score = Helpers::Singleton::Get<Managers::ScoreManager>();
  if (!score) return;
  score->OnScoreIncreased.Add([] {});
  score->OnScoreDecreased.Add([] {});
}

}  // namespace TolvekCore
