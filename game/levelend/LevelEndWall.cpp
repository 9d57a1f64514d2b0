/*
 * Builds a wall of columns across the road and reports the player's hit or pass through
 * onPlayerHit, which the bonus area listens to. Initialize wires the detector and the area's
 * update event but leaves the wall dormant; ActivateWall turns on detection and per-frame work.
 * Outcomes then pass through SuccessfulMigration or FailedMigration, and OnDisable drops every
 * subscription so that the wall can be initialized again.
 */
#include "game/levelend/LevelEndWall.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Random.h"
#include "game/analytics/DefaultValueKeys.h"
#include "game/analytics/PublisherExtension.h"
#include "game/analytics/RemoteKeys.h"
#include "game/core/GameStateHandler.h"
#include "game/levelend/LevelEndType.h"

namespace TolvekGame::LevelEnd {

using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

// A missing state handler counts as not being in the bonus, so the wall then ignores the player.
bool LevelEndWallBase::InBonus() {
  const GameStateHandler* state = GameStateHandler::Instance();
  return state && state->CurrentState() == GameState::Bonus;
}

void LevelEndWallBase::Initialize(LevelEndTypeBase& type, engine::Vector3 position, int wallNumber,
                                  engine::Color /*colour*/, int reward, int wallOrder, bool isBonus,
                                  bool /*isFirst*/) {
  _reward = reward;
  _bonusCubeList.clear();
  _removedCubeList.clear();
  BonusType = &type;
  WallNumber = wallNumber;
  WallOrder = wallOrder;
  IsBonusWall = isBonus;
  MaxWallNumber = type.MaxWallCount;
  SetPosition(position);
  SubscribePlayerDetector();
  // The guard keeps a repeated Initialize from subscribing twice, which would apply the extra
  // gravity twice per frame.
  if (!_updateListener) _updateListener = type.OnUpdate.Add([this] { FireOnUpdate(); });
  if (myCollider) myCollider->SetEnabled(false);
}

void LevelEndWallBase::SetPosition(engine::Vector3 position) {
  GetTransform().SetPosition(position);
}

void LevelEndWallBase::SubscribePlayerDetector() {
  PlayerDetector = GetGameObject().GetComponent<Player::LevelEndPlayerDetector>();
  Player::LevelEndPlayerDetector* detector = PlayerDetector.Get();
  if (!detector) return;
  // Detection stays off until ActivateWall, so coming near the wall before the bonus starts does
  // not trigger it.
  detector->SetEnabled(false);
  if (!_farAwayListener)
    _farAwayListener = detector->OnFarAwayInteraction.Add([this] { JobDone(); });
  if (!_beforeListener) {
    _beforeListener = detector->OnBeforeInteraction.Add([this] { FireOnPlayerDetect(); });
  }
}

void LevelEndWallBase::ActivateWall() {
  if (IsWallActive) return;
  if (PlayerDetector) PlayerDetector->SetEnabled(true);
  IsWallActive = true;
}

void LevelEndWallBase::FireOnUpdate() {
  if (!IsWallActive) return;
  // Queued cubes leave the list first, so they get no more gravity in this frame.
  if (!_removedCubeList.empty()) RemoveQueuedCubes();
  AddAdditionalGravity();
}

// Cubes are only queued here: erasing at once would invalidate a loop over _bonusCubeList if a
// cube asked for removal from inside it. Queuing one twice is harmless, as the second erase finds
// nothing.
void LevelEndWallBase::RemoveCubeOnList(LevelEndBreakableBase& cube) {
  _removedCubeList.emplace_back(&cube);
}

void LevelEndWallBase::RemoveQueuedCubes() {
  for (const auto& removed : _removedCubeList) {
    std::erase(_bonusCubeList, removed);
  }
  _removedCubeList.clear();
}

void LevelEndWallBase::AddAdditionalGravity() {
  if (!hasAdditionalGravity) return;
  for (const auto& cube : _bonusCubeList) {
    if (cube) cube->AdditionalGravity(additionalGravityForce);
  }
}

void LevelEndWallBase::JobDone() {
  for (const auto& cube : _bonusCubeList) {
    if (cube) cube->ReturnToThePool();
  }
}

void LevelEndWallBase::PlayHighScoreParticle() {
  for (const auto& effect : highScoreParticleList) {
    if (effect) effect->Play();
  }
}

void LevelEndWallBase::SuccessfulMigration() {
  for (const auto& effect : successParticleList) {
    if (effect) effect->Play();
  }
  onPlayerHit.Invoke(*this, true);
}

void LevelEndWallBase::FailedMigration() {
  onPlayerHit.Invoke(*this, false);
}

void LevelEndWallBase::FireOnPlayerDetect() {
  // The columns open when the player's number is at least the wall's: 5 opens a 5 but not a 6.
  // With the number left at 0, any wall of hardness 1 or more stays closed.
  if (!InBonus() || !BonusType || BonusType->PlayerLevelNumber < WallNumber) return;
  for (const auto& cube : _bonusCubeList) {
    if (cube) cube->OpenCubeCollision();
  }
}

void LevelEndWallBase::FireOnPlayerEnter(Player::PlayerManager& /*player*/) {
  if (!InBonus()) return;
  // Switched off before the outcome is reported, so that the wall's own collider does not report
  // the same pass again.
  if (myCollider) myCollider->SetEnabled(false);
  if (CheckSuccessMigration()) {
    SuccessfulMigration();
  } else {
    FailedMigration();
  }
}

void LevelEndWallBase::OnDisable() {
  // This also drops the area's handler, which has to be added again if the wall is reused.
  onPlayerHit.RemoveAll();
  if (Player::LevelEndPlayerDetector* detector = PlayerDetector.Get()) {
    detector->OnFarAwayInteraction.Remove(_farAwayListener);
    detector->OnBeforeInteraction.Remove(_beforeListener);
  }
  if (LevelEndTypeBase* type = BonusType.Get()) type->OnUpdate.Remove(_updateListener);
  _farAwayListener = {};
  _beforeListener = {};
  _updateListener = {};
}

void LevelEndWallDefault::Initialize(LevelEndTypeBase& type, engine::Vector3 position,
                                     int wallNumber, engine::Color colour, int reward,
                                     int wallOrder, bool isBonus, bool /*isFirst*/) {
  // Comes first because it stores WallOrder and MaxWallNumber, which the break colour below reads.
  LevelEndWallBase::Initialize(type, position, wallNumber, colour, reward, wallOrder, isBonus,
                               false);
  const bool weak = TolvekCore::PublisherExtension::GetRemoteBool(
      Keys::RemoteKeys::EnableLevelEndWeakColumn, Keys::DefaultValueKeys::EnableLevelEndWeakColumn);
  // At least one column, so that the division below cannot be by zero.
  const int across = std::max(width, 1);
  // Whole-number division, as authored: a road 8 wide split in 3 gives columns 2 wide.
  _cubeCurrentScale = static_cast<float>(roadWidth / across);
  const float s = _cubeCurrentScale;
  const int k = engine::Random::Shared().Range(0, across);
  // Picks the gradient position three walls ahead, wrapping at the end: with 10 walls, order 2
  // gives 0.5 and order 8 gives 0.1.
  const float breakTime = MaxWallNumber > 0 ? static_cast<float>((WallOrder + 3) % MaxWallNumber) /
                                                  static_cast<float>(MaxWallNumber)
                                            : 0.0f;
  const engine::Color breakColor = type.ColorGradient().Evaluate(breakTime);
  for (int i = 1; i <= across; ++i) {
    for (int row = 0; row < height; ++row) {
      // Centres the columns on the wall: three columns 2 wide land at x -2, 0 and 2.
      const float x = s * static_cast<float>(i) - s / 2.0f - s * static_cast<float>(across) / 2.0f;
      // k counts from 0 and i from 1, hence the + 1; a k of 1 makes the second column weak in each
      // row.
      const bool isWeak = weak && i == k + 1;
      const auto& blueprint = isWeak ? weakCubeBlueprint : bonusCubeBlueprint;
      LevelEndBreakableColumn* column = blueprint.Instantiate(&GetTransform());
      if (!column) continue;
      column->Initialize({x, 0.0f, 0.0f}, GetTransform(), *this, s, isWeak, _reward);
      if (!isWeak) column->SetColor(colour, breakColor);
      // Touching a single column counts as failing the whole wall.
      column->OnPlayerHit.Add([this] { FailedMigration(); });
      _bonusCubeList.emplace_back(column);
    }
  }
}

// Unlike the base version, this reports the pass without playing the success particles.
void LevelEndWallDefault::SuccessfulMigration() {
  onPlayerHit.Invoke(*this, true);
}

// Entering the wall itself during the bonus is a failure outright; the base's success check and
// collider switch are not used.
void LevelEndWallDefault::FireOnPlayerEnter(Player::PlayerManager& /*player*/) {
  if (InBonus()) FailedMigration();
}

}  // namespace TolvekGame::LevelEnd
