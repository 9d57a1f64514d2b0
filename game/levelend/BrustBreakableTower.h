#pragma once
// A burst tower on the road: health shown as a number, and pieces knocked off in a fixed order by
// every hit (at least one a hit, all of them for a hit worth the whole health). The lines of the
// current segment ripple after a hit, a new segment reached shakes the camera, and at no health
// left (or when the player runs into it) the segments close one after another and the tower is
// gone a few seconds later. On replayed random levels it grows stronger and richer.
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/input/PlayerDetector.h"
#include "game/levelend/BrustBreakablePart.h"
#include "game/motion/Mover.h"
#include "game/weapon/BulletDetector.h"

namespace TolvekGame::InGame {

class Bullet;

// One line of pieces, which scales when the hit ripple reaches it.
class BrustBreakable : public engine::Component {
 public:
  std::vector<engine::Handle<BrustBreakablePart>> brustBreakablePartList;
  engine::Handle<engine::GameObject> scaleRoot;
  engine::Handle<engine::Animator> scaleAnimator;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("brustBreakablePartList", brustBreakablePartList);
    v("scaleRoot", scaleRoot);
    v("scaleAnimator", scaleAnimator);
  }

  const std::vector<engine::Handle<BrustBreakablePart>>& BrustBreakablePartList() const {
    return brustBreakablePartList;
  }
  void PlayScale();
  void StopScale() {}
  int ScaleCount() const { return _scaleCount; }

 private:
  int _scaleCount = 0;
};

// One segment of a tower: its lines, and the animator that closes it.
class BrustTriangleRoot : public engine::Component {
 public:
  std::vector<engine::Handle<BrustBreakable>> brustBreakableList;
  engine::Handle<engine::Animator> triangleAnimator;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("brustBreakableList", brustBreakableList);
    v("triangleAnimator", triangleAnimator);
  }
};

class BrustBreakableTower : public engine::Component {
 public:
  int totalHealth = 100;
  int totalExperience = 100;
  std::vector<engine::Handle<BrustTriangleRoot>> brustTriangleList;
  engine::Handle<engine::TextMesh> valueTextField;
  engine::Handle<engine::GameObject> damageNumberSpawnRoot;
  engine::Handle<BulletDetector> bulletDetector;
  engine::Handle<Player::PlayerDetector> playerDetector;
  std::vector<engine::Handle<BrustBreakablePart>> orderedBreakablePartList;
  std::vector<engine::Handle<BrustBreakable>> lineBreakableList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("totalHealth", totalHealth);
    v("totalExperience", totalExperience);
    v("brustTriangleList", brustTriangleList);
    v("valueTextField", valueTextField);
    v("damageNumberSpawnRoot", damageNumberSpawnRoot);
    v("bulletDetector", bulletDetector);
    v("playerDetector", playerDetector);
    v("orderedBreakablePartList", orderedBreakablePartList);
    v("lineBreakableList", lineBreakableList);
  }

  static constexpr float kClosedLifetime = 3.0f;

  int CurrentHealth() const { return _currentHealth; }
  int BrokenCount() const { return _lastBreakCount; }
  bool IsKilled() const { return _killed; }
  float TotalExperienceRate() const;
  float TotalExperienceMaxRate() const;
  float TotalHealthRate() const;
  float TotalHealthMaxRate() const;

  void DecreaseHealth(int amount);
  void BreakPart(int count);
  void SetValueText();
  void SetParts();
  // Closes the segments and removes the tower; a second call does nothing.
  void Kill();
  int GetBreakableLineIndex();
  void BulletHit(Bullet& bullet);
  void BulletHitBoing();
  void PlayerHit(Player::PlayerManager& player);

  // An authored amount grown for the random loop: by rate x loop, at most by maxRate.
  static int Grown(int amount, float rate, float maxRate, int loop);

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Handle<TolvekCore::CoreMechanics::Mover> _mover;
  engine::Sequence _closeSeq;
  engine::Sequence _bulletHitSeq;
  int _currentHealth = 0;
  int _lastBreakCount = 0;
  int _lastLineIndex = 0;
  bool _isCollected = false;
  bool _hasFirstShot = false;
  bool _killed = false;
  engine::ListenerId _bulletListener;
  engine::ListenerId _playerListener;
};

}  // namespace TolvekGame::InGame
