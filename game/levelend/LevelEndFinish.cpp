/*
 * Shows the end of the bonus run and reports the player's arrival. Initialize displays the default
 * object or one podium, chosen in rotation by the number of completed runs, and subscribes the
 * detector whose trigger leads to BonusEndEnter and on to OnLevelEndFinishEnter.
 */
#include "game/levelend/LevelEndFinish.h"

#include "engine/scene/Transform.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/levelend/Tint.h"

namespace TolvekGame::LevelEnd {

engine::Transform* LevelEndPodium::PodiumInteractionTransform() const {
  engine::GameObject* point = podiumInteractionTransform.Get();
  return point ? &point->GetTransform() : nullptr;
}

void LevelEndPodium::PlayPodiumAnimation() {
  if (myAnimator) myAnimator->CrossFade("Podium", 0.0f);
}

namespace {

// The saved number of completed bonus runs; a count set below zero in code still picks a podium.
int CompletedRuns() {
  auto* game = TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::GameManager>();
  // Without a manager or save data the count is 0, which selects the first podium.
  if (!game || !game->GetCoreSaveData()) return 0;
  return game->GetCoreSaveData()->LevelEndCompleteCount;
}

}  // namespace

void LevelEndFinish::Initialize(engine::Vector3 position, bool isDefault, engine::Color colour) {
  GetTransform().SetPosition(position);
  if (defaultObject) defaultObject->SetActive(isDefault);
  // All podiums are hidden first, so calling Initialize again cannot leave an earlier choice
  // visible.
  for (const auto& podium : alternativeObjectList) {
    if (podium) podium->GetGameObject().SetActive(false);
  }
  _activePodium = {};
  if (!isDefault && !alternativeObjectList.empty()) {
    const int count = static_cast<int>(alternativeObjectList.size());
    // C++ keeps the sign of a remainder, hence the second step: 7 runs with 3 podiums give 1, and
    // -1 gives (-1 + 3) % 3 = 2.
    const int index = ((CompletedRuns() % count) + count) % count;
    _activePodium = alternativeObjectList[static_cast<size_t>(index)];
    if (_activePodium) _activePodium->GetGameObject().SetActive(true);
    TintAll(alternativeBonusEndRendererList, colour);
  }
  if (playerDetection && !_enterListener) {
    _enterListener = playerDetection->TriggerEnter.Add(
        [this](Player::PlayerManager& player) { BonusEndEnter(player); });
  }
}

void LevelEndFinish::BonusEndEnter(Player::PlayerManager& /*player*/) {
  // Set before the event, so its listeners already see the end as reached.
  _reachedEnd = true;
  OnLevelEndFinishEnter.Invoke(*this);
}

void LevelEndFinish::PlayHighScoreParticle() {
  for (const auto& effect : highScoreParticleList) {
    if (effect) effect->Play();
  }
}

void LevelEndFinish::OnDisable() {
  if (playerDetection) playerDetection->TriggerEnter.Remove(_enterListener);
  _enterListener = {};
}

}  // namespace TolvekGame::LevelEnd
