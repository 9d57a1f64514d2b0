/*
 * Runs the bonus area from layout to win. GenerateBonus places the pieces and listens at the
 * entrance, and SetLevelEnd then arms them. After that a failed wall hit and the finish both go
 * through EndRun, and whichever comes first decides the outcome. The default sequence wraps these
 * base handlers to record the best distance, pay the reward and save, and BonusEnd hands over to
 * the level's win after a delay. The started, ended and finished flags are not reset once set, so
 * one instance serves one run.
 */
#include "game/levelend/LevelEndType.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "game/analytics/DefaultValueKeys.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/core/messages/BonusMessages.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/ScoreManager.h"
#include "game/input/PlayerManager.h"
#include "game/motion/Mathc.h"
#include "game/presentation/StateDrivenCameraManager.h"

namespace TolvekGame::LevelEnd {

using TolvekCore::Helpers::Singleton;
using TolvekCore::Helpers::TolvekObjectHelper;
using TolvekCore::Managers::CoreSaveData;
using TolvekCore::Managers::GameManager;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

namespace {

constexpr float kCameraBlendSeconds = 0.5f;
constexpr float kWallStopEndDelay = 1.0f;
constexpr float kFinishEndDelay = 2.5f;

// Null when there is no GameManager or it holds no save data, so callers test the result before
// touching progress.
CoreSaveData* Core() {
  auto* game = Singleton::Get<GameManager>();
  return game && game->GetCoreSaveData() ? game->GetCoreSaveData().get() : nullptr;
}

void SaveCore() {
  if (auto* game = Singleton::Get<GameManager>()) game->SaveCore();
}

void ChangeState(GameState state) {
  if (auto* handler = GameStateHandler::Instance()) handler->ChangeGameState(state);
}

}  // namespace

void LevelEndTypeBase::OnEnable() {
  _instanceId = GetGameObject().GetInstanceID();
  TolvekObjectHelper::AddObj<LevelEndTypeBase>(this);
}

void LevelEndTypeBase::OnDisable() {
  TolvekObjectHelper::RemoveObj<LevelEndTypeBase>(this);
  if (levelEndPlayerDetector) levelEndPlayerDetector->TriggerEnter.Remove(_entryListener);
  _entryListener = {};
}

void LevelEndTypeBase::Update() {
  OnUpdate.Invoke();
}

void LevelEndTypeBase::GenerateBonus(engine::Vector3 startPosition) {
  // This is a virtual call, so a derived sequence has its wall count and spacing filled in before
  // it lays anything out.
  SetRemoteVariables();
  BonusWallList.clear();
  BonusCount = 0;
  LevelEndStartDistance = startPosition.z;
  LevelEndStartPosition = startPosition;
  SetPositioner();
  // The listener id doubles as the guard: a second GenerateBonus while still subscribed does not
  // add the entrance handler twice.
  if (levelEndPlayerDetector && !_entryListener) {
    _entryListener = levelEndPlayerDetector->TriggerEnter.Add(
        [this](Player::PlayerManager& player) { SetLevelEnd(player); });
  }
}

void LevelEndTypeBase::SetPositioner() {
  GetTransform().SetPosition(LevelEndStartPosition);
}

void LevelEndTypeBase::CallOffer() {}

void LevelEndTypeBase::SetLevelEnd(Player::PlayerManager& /*player*/) {
  if (_bonusStarted) return;
  _bonusStarted = true;
  if (auto* cameras = Singleton::Get<TolvekCore::Managers::StateDrivenCameraManager>()) {
    cameras->ChangeEaseInOutTime(kCameraBlendSeconds);
    cameras->ChangeCameraState(TolvekCore::Managers::TolvekCameraState::Bonus);
  }
  // The state must be Bonus before the walls are armed, because their handlers ignore the player
  // in any other state.
  ChangeState(GameState::Bonus);
  SetPlayerForBonus();
  for (const auto& wall : BonusWallList) {
    if (wall) wall->ActivateWall();
  }
  ActivateHighScore();
  CheckBonusIsEnough();
  SetDecreaseValue();
  if (levelEndPlayerDetector) levelEndPlayerDetector->TriggerEnter.Remove(_entryListener);
  _entryListener = {};
  ReactiveSystem::ReactiveMessageHelper::Publish(InGame::BonusStartedREvent{});
}

// Only the first caller gets true and may go on to end the run; later hits get false and must stop
// there.
bool LevelEndTypeBase::EndRun() {
  if (_runEnded) return false;
  _runEnded = true;
  for (const auto& wall : BonusWallList) {
    if (wall) wall->JobDone();
  }
  return true;
}

// Counts the walls actually built, so it is meaningful only after the wall loop. With an offset
// and spacing of 10, three walls stand at 10, 20 and 30 and the result is 40, one spacing beyond
// the last wall.
float LevelEndTypeBase::Span() const {
  return StartOffset + DistanceBetweenObjects * static_cast<float>(BonusWallList.size());
}

bool LevelEndTypeBase::RecordBestDistance(CoreSaveData& core) {
  Player::PlayerManager* player = Player::PlayerManager::Instance();
  if (!player) return false;
  const float a = std::fabs(player->CurrentDistance() - LevelEndStartDistance);
  if (a <= core.HighDistance) return false;
  const float span = Span();
  // A distance past the span is stored as 5 short of it, since SetHighScoreObject places the flag
  // only for distances below the span. With a span of 40, 60 is kept as 35, while 25 is kept as it
  // is.
  core.HighDistance = a > span ? span - 5.0f : a;
  return true;
}

void LevelEndTypeBase::ScheduleBonusEnd(float seconds) {
  engine::Tweens().DelayedCall(*this, seconds, [this] { BonusEnd(); });
}

// Progress is saved before the message and the win are sent out, so whatever reacts to them runs
// after the save.
void LevelEndTypeBase::BonusEnd() {
  if (_bonusEnded) return;
  _bonusEnded = true;
  if (auto* game = Singleton::Get<GameManager>()) {
    game->SaveCore();
    game->SaveUpgrade();
  }
  ReactiveSystem::ReactiveMessageHelper::Publish(InGame::BonusEndREvent{});
  if (auto* level = Singleton::Get<InGame::Level>()) level->FireLevelWinStartedCase();
  if (Player::PlayerManager* player = Player::PlayerManager::Instance()) player->StopAllMovement();
}

void LevelEndTypeBase::FireOnWallInteraction(LevelEndWallBase& wall, bool isPlayerSuccess) {
  // A wall that is not in this area's list is ignored entirely and does not raise PassedWallCount.
  if (std::find(BonusWallList.begin(), BonusWallList.end(),
                engine::Handle<LevelEndWallBase>(&wall)) == BonusWallList.end()) {
    return;
  }
  ++PassedWallCount;
  // The order of the test matters: a successful pass returns before EndRun is called, so it does
  // not end the run.
  if (isPlayerSuccess || !EndRun()) return;
  if (Player::PlayerManager* player = Player::PlayerManager::Instance()) {
    player->StopAllMovement();
    player->HitLevelEndColumn();
  }
  ScheduleBonusEnd(kWallStopEndDelay);
}

void LevelEndTypeBase::FireOnBonusEndInteraction(LevelEndFinish& finish) {
  if (!EndRun()) return;
  Player::PlayerManager* player = Player::PlayerManager::Instance();
  if (!player) return;
  LevelEndPodium* podium = finish.ActivePodium();
  // The callback keeps a handle instead of the raw pointer, so a podium that is gone by the time
  // it runs is simply skipped.
  engine::Handle<LevelEndPodium> podiumHandle = podium;
  player->LevelEndSuccess(podium ? podium->PodiumInteractionTransform() : nullptr, [podiumHandle] {
    if (LevelEndPodium* p = podiumHandle.Get()) p->PlayPodiumAnimation();
  });
}

// --- The default sequence -----------------------------------------------------------------------

void LevelEndTypeDefault::SetRemoteVariables() {
  MaxWallCount = Keys::DefaultValueKeys::AlternativeBonusStartMaxWallCount;
  DistanceBetweenObjects = Keys::DefaultValueKeys::AlternativeBonusDistanceBetweenObjects;
  // The offset takes the same value as the spacing, which puts the first wall one full spacing
  // past the start.
  StartOffset = Keys::DefaultValueKeys::AlternativeBonusDistanceBetweenObjects;
  _alternativeBonusPodiumReward = Keys::DefaultValueKeys::AlternativeBonusPodiumReward;
}

void LevelEndTypeDefault::GenerateBonus(engine::Vector3 start) {
  LevelEndTypeBase::GenerateBonus(start);
  CoreSaveData* core = Core();
  const int completed = core ? std::max(core->LevelEndCompleteCount, 0) : 0;
  const BonusWallValues* values = nullptr;
  if (!bonusWallValuesList.empty()) {
    // Runs beyond the last set reuse it: with 3 sets, 7 completed runs give index 2. The list must
    // not be empty here, or size() - 1 would wrap around.
    const size_t index = std::min(static_cast<size_t>(completed), bonusWallValuesList.size() - 1);
    values = bonusWallValuesList[index].Get();
  }
  // Without a value set no walls are built, but the finish and its road are still placed.
  for (int i = 0; values && i < MaxWallCount; ++i) {
    const BonusWallValues::BonusWallData data = values->GetValue(i);
    BonusCount = data.hardness;
    _reward = data.reward;
    const float t = static_cast<float>(
        TolvekCore::Helpers::Mathc::Map(i % MaxWallCount, 0.0, MaxWallCount, 0.0, 1.0));
    const float z = start.z + DistanceBetweenObjects * static_cast<float>(i) + StartOffset;
    const engine::Vector3 at{start.x, start.y, z};
    if (LevelEndWallBase* wall = levelEndWallBlueprint.Instantiate(&GetTransform())) {
      // The order passed on is the list size before the wall is added, so it starts at 0 and stays
      // consecutive even if an earlier wall could not be instantiated.
      wall->Initialize(*this, at, BonusCount, colorGradient.Evaluate(t), _reward,
                       static_cast<int>(BonusWallList.size()), false, i == 0);
      wall->onPlayerHit.Add(
          [this](LevelEndWallBase& hit, bool success) { FireOnWallInteraction(hit, success); });
      BonusWallList.emplace_back(wall);
    }
    if (LevelEndRoad* road = roadBlueprint.Instantiate(&GetTransform())) {
      road->Initialize(at, finishGradient.Evaluate(t), DistanceBetweenObjects * 0.5f);
    }
  }
  // Has to follow the loop, because the flag is checked against Span, which depends on the number
  // of walls.
  if (core) SetHighScoreObject(*core);
  SetBonusEndObjects(false);
}

int LevelEndTypeDefault::SetHighScoreObject(CoreSaveData& core) {
  LevelEndHighScore* flag = highScoreObject.Get();
  if (!flag) return 0;
  // With no best distance the flag is hidden until ActivateHighScore shows it again at the start
  // of the bonus.
  if (core.HighDistance <= 0.0f) {
    flag->GetGameObject().SetActive(false);
    HighScoreIsSet = true;
  } else if (core.HighDistance < Span() && !HighScoreIsSet) {
    flag->SetDistance(LevelEndStartPosition + engine::Vector3{0.0f, 0.0f, core.HighDistance});
    HighScoreIsSet = true;
  }
  return 0;
}

void LevelEndTypeDefault::SetBonusEndObjects(bool /*isExtra*/) {
  const float walls = static_cast<float>(BonusWallList.size());
  // With an offset and spacing of 10, three walls and 4 extra, the finish stands 44 past the
  // start. The flag's limit below becomes 34, so with its default offset of 3 it halts short of
  // the finish.
  const float d = _podiumAdditionalDistance + StartOffset + DistanceBetweenObjects * walls;
  const engine::Vector3 at = LevelEndStartPosition + engine::Vector3{0.0f, 0.0f, d};
  if (LevelEndFinish* finish = bonusEnd.Get()) {
    // The wall count is checked first so that an empty setup does not divide by zero.
    const float t = MaxWallCount > 0 ? (walls + 1.0f) / static_cast<float>(MaxWallCount) : 1.0f;
    finish->Initialize(at, false, finishGradient.Evaluate(t));
    finish->OnLevelEndFinishEnter.Add(
        [this](LevelEndFinish& reached) { FireOnBonusEndInteraction(reached); });
  }
  if (LevelEndHighScore* flag = highScoreObject.Get())
    flag->MaxDistance = d - DistanceBetweenObjects;
  BonusEndRoadHolder = roadBlueprint.Instantiate(&GetTransform());
  if (LevelEndRoad* road = BonusEndRoadHolder.Get()) {
    road->Initialize(at, finishGradient.Evaluate(1.0f),
                     (_podiumAdditionalDistance + DistanceBetweenObjects) * 0.5f);
  }
}

void LevelEndTypeDefault::ActivateHighScore() {
  if (LevelEndHighScore* flag = highScoreObject.Get())
    flag->Initialize(false, LevelEndStartPosition);
}

void LevelEndTypeDefault::FireOnWallInteraction(LevelEndWallBase& wall, bool isPlayerSuccess) {
  // Taken before the base call, which sets the ended flag. Together with the check after it, this
  // singles out the one hit that ended the run; a wall the base ignored leaves the flag unset.
  const bool ending = !isPlayerSuccess && !HasRunEnded();
  LevelEndTypeBase::FireOnWallInteraction(wall, isPlayerSuccess);
  if (!ending || !HasRunEnded()) return;
  CoreSaveData* core = Core();
  if (core && RecordBestDistance(*core)) {
    SaveCore();
    wall.PlayHighScoreParticle();
  }
}

void LevelEndTypeDefault::FireOnBonusEndInteraction(LevelEndFinish& finish) {
  // The base handler returns nothing, so a repeated entry has to be caught here or the reward
  // would be paid twice.
  if (HasRunEnded()) return;
  LevelEndTypeBase::FireOnBonusEndInteraction(finish);
  if (Player::PlayerManager* player = Player::PlayerManager::Instance()) player->StopAllMovement();
  CoreSaveData* core = Core();
  if (core) {
    if (RecordBestDistance(*core)) finish.PlayHighScoreParticle();
    const int sets = static_cast<int>(bonusWallValuesList.size());
    const int next = core->LevelEndCompleteCount < INT32_MAX ? core->LevelEndCompleteCount + 1
                                                             : core->LevelEndCompleteCount;
    // The count stops at the last set's index, and the reward uses the updated count. With 5 sets,
    // a count of 2 becomes 3 and pays three times the podium reward; a count of 4 stays 4 and pays
    // four times.
    if (next < sets) core->LevelEndCompleteCount = next;
    const float reward = static_cast<float>(core->LevelEndCompleteCount) *
                         static_cast<float>(_alternativeBonusPodiumReward);
    if (auto* score = Singleton::Get<TolvekCore::Managers::ScoreManager>()) {
      score->IncreaseScore(reward, true);
    }
    // Runs after RecordBestDistance so that the reset wins over the distance just stored, and
    // before SaveCore so that the zero is what gets saved.
    if (finish.ReachedEnd()) {
      core->HighDistance = 0.0f;
      finish.SetReachedEnd(false);
    }
  }
  SaveCore();
  ChangeState(GameState::Finished);
  ScheduleBonusEnd(kFinishEndDelay);
}

}  // namespace TolvekGame::LevelEnd
