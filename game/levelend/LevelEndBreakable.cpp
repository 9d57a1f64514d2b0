/*
 * Runs a bonus wall's column from setup to removal. Initialize links it to its wall, sets its
 * durability and subscribes to both detectors, so it has to come before any hit can count. Bullets
 * lead to TakeDamage, which either refreshes the number or breaks the column, pays and calls
 * DestroyMe; player contact is only passed on through OnPlayerHit.
 */
#include "game/levelend/LevelEndBreakable.h"

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "game/core/GameStateHandler.h"
#include "game/core/Singleton.h"
#include "game/flow/ScoreManager.h"
#include "game/levelend/LevelEndWall.h"
#include "game/levelend/Tint.h"
#include "game/presentation/AudioManager.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::LevelEnd {

using TolvekCore::Helpers::Singleton;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

void LevelEndBreakableColumn::Initialize(engine::Vector3 position, engine::Transform& parent,
                                         LevelEndWallDefault& wall, float cubeScale,
                                         bool isWeakWall, int reward) {
  _rewardAmount = reward;
  _levelEndWallDefault = &wall;
  const float hardness = static_cast<float>(wall.WallNumber);
  // The weak column keeps 92 % of the wall's hardness, truncated: 10 gives 9.
  _columnDurability =
      isWeakWall ? std::trunc(hardness + hardness * -0.08f) : static_cast<float>(wall.WallNumber);

  engine::Transform& self = GetTransform();
  self.SetParent(&parent, false);
  // Only x and z of the given position are used; the column stands at height 0 of its parent.
  self.SetLocalPosition({position.x, 0.0f, position.z});
  self.SetLocalRotation(engine::Quaternion::Identity());
  if (modelRoot) modelRoot->GetTransform().SetLocalScale({cubeScale, 2.5f, cubeScale});
  if (engine::TextMesh* text = myText.Get()) {
    engine::Transform& t = text->GetTransform();
    const engine::Vector3 p = t.LocalPosition();
    // Brings the number forward by half the cube's width: a cubeScale of 2 moves it 1 unit towards
    // negative z.
    t.SetLocalPosition({p.x, 2.1f, p.z - 0.5f * cubeScale});
    text->text = std::to_string(engine::Mathf::RoundToInt(_columnDurability));
  }
  if (moneyObject) moneyObject->GetTransform().SetLocalPosition({0.0f, 2.9f, 0.0f});
  // A second listener would make each bullet count twice, so a repeated Initialize keeps the
  // existing one.
  if (detector && !_bulletListener) {
    _bulletListener =
        detector->TriggerEnter.Add([this](InGame::Bullet& bullet) { BulletHit(bullet); });
  }
  if (levelEndPlayerDetector && !_playerListener) {
    _playerListener = levelEndPlayerDetector->TriggerEnter.Add(
        [this](Player::PlayerManager& player) { FireOnPlayerHit(player); });
  }
}

void LevelEndBreakableColumn::BulletHit(InGame::Bullet& bullet) {
  TakeDamage(bullet.Damage());
}

void LevelEndBreakableColumn::TakeDamage(float damage) {
  // Two bullets may reach the column in one physics step: only the first break pays.
  if (_broken) return;
  // Any fraction costs a full point: from durability 9, damage 2.3 takes 3 and leaves 6, and
  // damage 0.2 still takes 1.
  _columnDurability -= std::ceil(damage);
  if (bulletHitSfxData) bulletHitSfxData->PlaySfx();
  PlayAtWall(hitParticle.Get());
  // Half rounds to even, so a remainder of 0.5 becomes 0 and breaks the column.
  if (engine::Mathf::RoundHalfToEven(_columnDurability) <= 0.0f) {
    _broken = true;
    const GameStateHandler* state = GameStateHandler::Instance();
    // Once the game is finished the column still breaks with its effects, but pays nothing. A
    // missing state handler counts as not finished.
    if (!state || state->CurrentState() != GameState::Finished) {
      if (auto* score = Singleton::Get<TolvekCore::Managers::ScoreManager>()) {
        score->IncreaseScore(static_cast<float>(_rewardAmount), true);
      }
    }
    for (const auto& effect : breakParticleList) PlayAtWall(effect.Get());
    PlayAtWall(successParticle.Get());
    if (moneyObject) moneyObject->SetActive(false);
    if (myText) myText->GetGameObject().SetActive(false);
    DestroyMe();
    return;
  }
  if (myText) myText->text = std::to_string(engine::Mathf::RoundToInt(_columnDurability));
}

// Effects move to the wall before playing because a breaking column deactivates its own object in
// the same call, which would hide anything still below it. Without a wall they play where they
// are.
void LevelEndBreakableColumn::PlayAtWall(engine::ParticleBurst* effect) {
  if (!effect) return;
  if (LevelEndWallDefault* wall = _levelEndWallDefault.Get()) {
    effect->GetTransform().SetParent(&wall->GetTransform(), true);
  }
  effect->Play();
}

// Unsubscribes and clears the id before raising the event, so further contact, even during the
// handlers, finds no listener id and returns.
void LevelEndBreakableColumn::FireOnPlayerHit(Player::PlayerManager& /*player*/) {
  if (!levelEndPlayerDetector || !_playerListener) return;
  levelEndPlayerDetector->TriggerEnter.Remove(_playerListener);
  _playerListener = {};
  OnPlayerHit.Invoke();
}

void LevelEndBreakableColumn::SetColor(engine::Color colour, engine::Color breakColor) {
  if (myRenderer) myRenderer->GetMaterial().color = colour;
  TintAll(myBreakParticleRendererList, breakColor);
}

// The column leaves the wall's list first, while it is still intact. Deactivating it before
// Destroy makes it vanish at once, whenever the destruction itself takes effect.
void LevelEndBreakableColumn::DestroyMe() {
  if (auto* audio = Singleton::Get<TolvekCore::Managers::AudioManager>()) audio->ResetPitch();
  if (LevelEndWallDefault* wall = _levelEndWallDefault.Get()) wall->RemoveCubeOnList(*this);
  GetGameObject().SetActive(false);
  GetWorld().Destroy(&GetGameObject());
}

// Clearing the ids lets a later Initialize subscribe again.
void LevelEndBreakableColumn::OnDisable() {
  if (detector) detector->TriggerEnter.Remove(_bulletListener);
  if (levelEndPlayerDetector) levelEndPlayerDetector->TriggerEnter.Remove(_playerListener);
  _bulletListener = {};
  _playerListener = {};
}

}  // namespace TolvekGame::LevelEnd
