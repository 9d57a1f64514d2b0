#pragma once
// A bonus wall: a row of columns across the road at one distance, with the hardness and reward of
// its place in the area. It is inert until the bonus starts (ActivateWall); a column the player
// runs into reports the wall as failed (onPlayerHit with false), which ends the run.
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/input/LevelEndPlayerDetector.h"
#include "game/levelend/LevelEndBreakable.h"

namespace TolvekGame::LevelEnd {

class LevelEndTypeBase;

class LevelEndWallBase : public engine::Component {
 public:
  engine::Handle<engine::Collider> myCollider;
  std::vector<engine::Handle<engine::ParticleBurst>> successParticleList;
  std::vector<engine::Handle<engine::ParticleBurst>> highScoreParticleList;
  bool hasAdditionalGravity = false;
  float additionalGravityForce = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("myCollider", myCollider);
    v("successParticleList", successParticleList);
    v("highScoreParticleList", highScoreParticleList);
    v("hasAdditionalGravity", hasAdditionalGravity);
    v("additionalGravityForce", additionalGravityForce);
  }

  engine::Handle<Player::LevelEndPlayerDetector> PlayerDetector;
  engine::Handle<LevelEndTypeBase> BonusType;
  int WallNumber = 0;  // the hardness of the wall's columns
  int WallOrder = 0;
  int MaxWallNumber = 0;
  bool IsWallActive = false;
  bool IsBonusWall = false;

  // (wall, the player passed it): false when a standing column stopped the player.
  engine::Event<LevelEndWallBase&, bool> onPlayerHit;

  virtual void Initialize(LevelEndTypeBase& type, engine::Vector3 position, int wallNumber,
                          engine::Color colour, int reward, int wallOrder, bool isBonus,
                          bool isFirst);
  void SetPosition(engine::Vector3 position);
  void RemoveQueuedCubes();
  void RemoveCubeOnList(LevelEndBreakableBase& cube);
  virtual void SuccessfulMigration();
  void FailedMigration();
  virtual bool CheckSuccessMigration() { return true; }
  void AddAdditionalGravity();
  void ActivateWall();
  void PlayHighScoreParticle();
  // The bonus is over: every standing column goes back.
  void JobDone();
  void FireOnUpdate();
  virtual void FireOnPlayerDetect();
  virtual void FireOnPlayerEnter(Player::PlayerManager& player);

  const std::vector<engine::Handle<LevelEndBreakableBase>>& Cubes() const { return _bonusCubeList; }

  void OnDisable() override;

 protected:
  void SubscribePlayerDetector();
  static bool InBonus();

  std::vector<engine::Handle<LevelEndBreakableBase>> _bonusCubeList;
  std::vector<engine::Handle<LevelEndBreakableBase>> _removedCubeList;
  int _reward = 0;

 private:
  engine::ListenerId _farAwayListener;
  engine::ListenerId _beforeListener;
  engine::ListenerId _updateListener;
};

class LevelEndWallDefault : public LevelEndWallBase {
 public:
  engine::TemplateRef<LevelEndBreakableColumn> bonusCubeBlueprint;
  engine::TemplateRef<LevelEndBreakableColumn> weakCubeBlueprint;
  int roadWidth = 6;
  int width = 3;   // columns across the road
  int height = 1;  // columns per position

  template <typename Visitor>
  void Fields(Visitor& v) {
    LevelEndWallBase::Fields(v);
    v("bonusCubeBlueprint", bonusCubeBlueprint);
    v("weakCubeBlueprint", weakCubeBlueprint);
    v("roadWidth", roadWidth);
    v("width", width);
    v("height", height);
  }

  static constexpr float CubeDefaultScale = 1.0f;

  // The base set-up, then the columns centred across the road, one of them the weak column
  // unless the remote switch turns it off.
  void Initialize(LevelEndTypeBase& type, engine::Vector3 position, int wallNumber,
                  engine::Color colour, int reward, int wallOrder, bool isBonus,
                  bool isFirst) override;
  void SuccessfulMigration() override;
  void FireOnPlayerDetect() override {}
  void FireOnPlayerEnter(Player::PlayerManager& player) override;

 private:
  float _cubeCurrentScale = CubeDefaultScale;
};

}  // namespace TolvekGame::LevelEnd
