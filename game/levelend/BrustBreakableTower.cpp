/*
 * Turns bullet hits and player contact into the tower's health, flying pieces and closing. A hit
 * passes through BulletHit to DecreaseHealth, which throws pieces with BreakPart, and then
 * BulletHitBoing starts a ripple at the line the breaking has reached. _lastBreakCount ties these
 * together: BreakPart advances it and GetBreakableLineIndex translates it into a line, so the
 * damage has to be applied before the ripple is built. Lost health and player contact both end in
 * Kill, where _killed lets the closing start once.
 */
#include "game/levelend/BrustBreakableTower.h"

#include <algorithm>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "game/analytics/PublisherExtension.h"
#include "game/analytics/RemoteKeys.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/presentation/HitNumberStatic.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame {

using Game::Systems::HitNumberSystem::HitNumberStatic;
using Keys::RemoteKeys;
using TolvekCore::PublisherExtension;

// The count rises even without an animator, so ScaleCount reports the ripples that reached the
// line, not the animations played.
void BrustBreakable::PlayScale() {
  ++_scaleCount;
  if (scaleAnimator) scaleAnimator->SetTrigger("Scale");
}

float BrustBreakableTower::TotalExperienceRate() const {
  return PublisherExtension::GetRemoteFloat(RemoteKeys::TriangleRandomExperienceRate, 0.1f);
}
float BrustBreakableTower::TotalExperienceMaxRate() const {
  return PublisherExtension::GetRemoteFloat(RemoteKeys::TriangleRandomExperienceMaxRate, 1.0f);
}
float BrustBreakableTower::TotalHealthRate() const {
  return PublisherExtension::GetRemoteFloat(RemoteKeys::TriangleRandomHealthRate, 0.1f);
}
float BrustBreakableTower::TotalHealthMaxRate() const {
  return PublisherExtension::GetRemoteFloat(RemoteKeys::TriangleRandomHealthMaxRate, 1.0f);
}

// With amount 100, rate 0.1 and maxRate 1, loop 3 gives 100 + 30 = 130, while loop 15 would add
// 150 % and is held at 100 %, giving 200. The final max keeps a strongly negative rate from
// producing an amount below zero.
int BrustBreakableTower::Grown(int amount, float rate, float maxRate, int loop) {
  float a = rate * static_cast<float>(loop);
  if (maxRate <= a) a = maxRate;
  const int grown = amount + engine::Mathf::RoundToInt(a * static_cast<float>(amount));
  return std::max(grown, 0);
}

// Growth comes first because the later steps copy its results: _currentHealth takes the grown
// health and SetParts divides the grown experience. Without a game manager or save data the level
// number is taken as 0.
void BrustBreakableTower::Awake() {
  auto* game = TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::GameManager>();
  const int levelNumber =
      game && game->GetCoreSaveData() ? game->GetCoreSaveData()->LevelNumber : 0;
  if (RemoteKeys::IsRandomLevel(levelNumber)) {
    const int loop = RemoteKeys::GetCurrentRandomLoopLevel(levelNumber);
    totalExperience = Grown(totalExperience, TotalExperienceRate(), TotalExperienceMaxRate(), loop);
    totalHealth = Grown(totalHealth, TotalHealthRate(), TotalHealthMaxRate(), loop);
  }
  _mover = GetGameObject().GetComponent<TolvekCore::CoreMechanics::Mover>();
  _currentHealth = totalHealth;
  if (bulletDetector) {
    _bulletListener =
        bulletDetector->TriggerEnter.Add([this](Bullet& bullet) { BulletHit(bullet); });
  }
  if (playerDetector) {
    _playerListener = playerDetector->TriggerEnter.Add(
        [this](Player::PlayerManager& player) { PlayerHit(player); });
  }
  SetParts();
  SetValueText();
}

// Both listeners and the sequences' owner go together, since the listeners capture this. Killing
// _closeSeq also cancels its completion callback, which is what destroys the tower at the end of
// the closing.
void BrustBreakableTower::OnDisable() {
  if (bulletDetector) bulletDetector->TriggerEnter.Remove(_bulletListener);
  if (playerDetector) playerDetector->TriggerEnter.Remove(_playerListener);
  _bulletListener = {};
  _playerListener = {};
  _bulletHitSeq.Kill();
  _closeSeq.Kill();
}

// Each piece gets an equal fractional share: 100 experience over 8 pieces is 12.5 each. The early
// return avoids dividing by zero, and an empty slot still counts in the divisor.
void BrustBreakableTower::SetParts() {
  if (orderedBreakablePartList.empty()) return;
  const float share =
      static_cast<float>(totalExperience) / static_cast<float>(orderedBreakablePartList.size());
  for (const auto& part : orderedBreakablePartList) {
    if (part) part->SetExperience(share);
  }
}

void BrustBreakableTower::SetValueText() {
  if (valueTextField) valueTextField->text = std::to_string(_currentHealth);
}

void BrustBreakableTower::BulletHit(Bullet& bullet) {
  if (_isCollected || _killed) return;
  // A mover set to start manually stands still until the first hit wakes it. The flag is set
  // whether or not there is such a mover, so the check is made once.
  if (!_hasFirstShot) {
    _hasFirstShot = true;
    TolvekCore::CoreMechanics::Mover* mover = _mover.Get();
    if (mover && mover->InitType() == TolvekCore::CoreMechanics::InitType::Manually) {
      mover->InitManuel();
    }
  }
  // Must precede BulletHitBoing: the pieces thrown here move _lastBreakCount, from which the
  // ripple's first line is found.
  DecreaseHealth(engine::Mathf::RoundToInt(bullet.Damage()));
  if (engine::GameObject* root = damageNumberSpawnRoot.Get()) {
    HitNumberStatic::SpawnHitText(root->GetTransform().Position());
  }
  BulletHitBoing();
}

void BrustBreakableTower::DecreaseHealth(int amount) {
  if (_killed) return;
  _currentHealth -= amount;
  if (_currentHealth < 1) {
    _currentHealth = 0;
    SetValueText();
    // BreakPart stops at the end of the list, so 999 throws all the remaining pieces as long as no
    // more than that are left.
    BreakPart(999);
    Kill();
    return;
  }
  const int pieces = static_cast<int>(orderedBreakablePartList.size());
  // Float division: a hit's share of the whole health decides how many pieces fly.
  const float f =
      totalHealth > 0
          ? engine::Mathf::Clamp01(static_cast<float>(amount) / static_cast<float>(totalHealth))
          : 0.0f;
  // Maps the share 0..1 onto 1..pieces. With 20 pieces and 100 total health, a hit of 25 gives
  // 0.25 * 19 + 1 = 5.75, so 6 pieces fly; a hit of 1 gives 1.19, so one does.
  BreakPart(engine::Mathf::RoundToInt(f * static_cast<float>(pieces - 1) + 1.0f));
  SetValueText();
}

void BrustBreakableTower::BreakPart(int count) {
  const int pieces = static_cast<int>(orderedBreakablePartList.size());
  for (int i = 0; i < count && _lastBreakCount < pieces; ++i) {
    if (BrustBreakablePart* part =
            orderedBreakablePartList[static_cast<size_t>(_lastBreakCount)].Get()) {
      part->Throw();
    }
    // Advances past an empty slot too, so a missing piece uses up one of the count instead of
    // blocking those behind it.
    ++_lastBreakCount;
  }
}

// Finds the first line whose running piece total exceeds the number thrown: with lines of 4 pieces
// and 9 thrown, the totals 4, 8, 12 give index 2. This relies on the ordered piece list following
// the lines' order. When no total exceeds the count, the last line is returned. The call also
// updates _lastLineIndex and may publish a shake, so it is not a plain getter.
int BrustBreakableTower::GetBreakableLineIndex() {
  if (lineBreakableList.empty()) return 0;
  int index = static_cast<int>(lineBreakableList.size()) - 1;
  int cumulative = 0;
  for (size_t i = 0; i < lineBreakableList.size(); ++i) {
    if (lineBreakableList[i])
      cumulative += static_cast<int>(lineBreakableList[i]->BrustBreakablePartList().size());
    if (cumulative > _lastBreakCount) {
      index = static_cast<int>(i);
      break;
    }
  }
  const int segments = std::max(static_cast<int>(brustTriangleList.size()), 1);
  if (index % segments != _lastLineIndex) {
    _lastLineIndex = index % segments;
    HitNumberStatic::PublishShake();
  }
  return index;
}

void BrustBreakableTower::BulletHitBoing() {
  _bulletHitSeq.Kill();
  const int first = GetBreakableLineIndex();
  const int segments = std::max(static_cast<int>(brustTriangleList.size()), 1);
  // The lines of the current group of `segments` lines, never past the last line.
  const int end =
      std::min(segments * (first / segments + 1), static_cast<int>(lineBreakableList.size()));
  _bulletHitSeq = engine::Tweens().CreateSequence();
  for (int line = first; line < end; ++line) {
    const float delay = line == 0 ? 0.0f : std::max(0.1f - 0.01f * static_cast<float>(line), 0.01f);
    engine::Handle<BrustBreakable> target = lineBreakableList[static_cast<size_t>(line)];
    _bulletHitSeq.Append(engine::Tweens().DelayedCall(delay, [target] {
      if (BrustBreakable* b = target.Get()) b->PlayScale();
    }));
  }
}

// Contact closes the tower without touching its health or throwing pieces. _isCollected also makes
// BulletHit ignore later bullets.
void BrustBreakableTower::PlayerHit(Player::PlayerManager& /*player*/) {
  if (_isCollected) return;
  _isCollected = true;
  _bulletHitSeq.Kill();
  Kill();
}

void BrustBreakableTower::Kill() {
  if (_killed) return;
  _killed = true;
  _closeSeq.Kill();
  // With the detectors gone, the closing tower takes no further hits or contacts during its
  // remaining seconds.
  if (bulletDetector) GetWorld().Destroy(bulletDetector.Get());
  if (playerDetector) GetWorld().Destroy(playerDetector.Get());
  _closeSeq = engine::Tweens().CreateSequence();
  for (size_t k = 0; k < brustTriangleList.size(); ++k) {
    engine::Handle<BrustTriangleRoot> segment = brustTriangleList[k];
    // The gaps shrink from 0.1 s to a floor of 0.02 s, reached at the ninth segment; three
    // segments wait 0.1, 0.09 and 0.08 s in turn.
    const float delay = 0.1f - std::min(0.01f * static_cast<float>(k), 0.08f);
    _closeSeq.Append(engine::Tweens().DelayedCall(delay, [segment] {
      if (BrustTriangleRoot* s = segment.Get(); s && s->triangleAnimator) {
        s->triangleAnimator->SetTrigger("Close");
      }
    }));
  }
  engine::Handle<engine::TextMesh> label = valueTextField;
  _closeSeq.Join(engine::Tweens().DelayedCall(0.5f, [label] {
    if (engine::TextMesh* text = label.Get()) text->GetGameObject().SetActive(false);
  }));
  _closeSeq.AppendInterval(kClosedLifetime);
  // A handle is captured instead of a pointer, so the callback can tell whether the object still
  // exists.
  engine::Handle<engine::GameObject> self = &GetGameObject();
  _closeSeq.OnComplete([self] {
    if (engine::GameObject* tower = self.Get()) tower->GetWorld().Destroy(tower);
  });
}

}  // namespace TolvekGame::InGame
