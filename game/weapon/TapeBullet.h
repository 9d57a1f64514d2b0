#pragma once
// The tape roll: a level number, a roll model chosen and coloured by level, and its unrolling.
// One component, three roles:
// - a magazine roll of the tape weapon: built, evolved, raised by the gun's pins;
// - the visual of a flying Bullet: built with the bullet's damage, told every frame how far it
//   has flown (CheckScale) and what damage it has left (CheckLevel); the bullet owns movement,
//   damage and hits;
// - a clone handed to a tape stack: it counts its level down into the stack and is thrown away.
// While enabled the roll is in the object registry under its object's instance id.
#include <functional>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/ITolvekObject.h"
#include "game/weapon/TapeCatalogs.h"

namespace TolvekGame::InGame {

class Bullet;
class TapeModel;

class TapeBullet : public engine::Component, public TolvekCore::Helpers::ITolvekObject {
 public:
  engine::Handle<engine::GameObject> tapeModelRoot;
  engine::AssetRef<TapeModelCatalog> tapeModelCatalog;
  engine::AssetRef<TapeColorCatalog> tapeColorCatalog;
  engine::Handle<Bullet> bullet;  // empty for magazine rolls
  engine::Handle<engine::RigidBody> rb;
  engine::Handle<engine::Collider> hardCollider;
  engine::Handle<engine::ParticleBurst> evolveParticle;
  engine::TemplateRef<engine::ParticleBurst> groundHitParticlePrefab;
  engine::Handle<engine::GameObject> groundParticleRoot;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("tapeModelRoot", tapeModelRoot);
    v("tapeModelCatalog", tapeModelCatalog);
    v("tapeColorCatalog", tapeColorCatalog);
    v("bullet", bullet);
    v("rb", rb);
    v("hardCollider", hardCollider);
    v("evolveParticle", evolveParticle);
    v("groundHitParticlePrefab", groundHitParticlePrefab);
    v("groundParticleRoot", groundParticleRoot);
  }

  // The level shown; for a flying roll, its remaining damage rounded up.
  int CurrentLevel = 0;
  // The level the roll was built or evolved with.
  int StartLevel = 0;
  float BulletSpeed = 1.0f;  // exposed; not read by the game
  bool IsDeath = false;
  // The blend-shape weight (0 to 100) of a roll that has not unrolled at all.
  float StartBlendPercent = 0.0f;
  bool IsClone = false;

  int InstanceID() const override { return _instanceId; }
  void SetInstanceID(int id) override { _instanceId = id; }
  Bullet* ParentBullet() const;
  TapeModel* CurrentTapeModel() const;
  bool IsThrown() const { return _isThrown; }

  // Refused for clones.
  void Build(int startLevel, int currentLevel);
  // This roll becomes a stack clone of `oldBullet`: its levels, the model of its starting level.
  void Clone(const TapeBullet& oldBullet);
  // Refused for clones: a new model and starting level.
  void Evolve(int newLevel);
  // A pin's raise: the label and the look move, the model and StartLevel stay.
  void IncreaseBulletLevel(int amount);
  // The launch: trail, spin and shake, the ground-hit effect. Refused for clones and without a
  // model.
  void Shoot(int bulletOrder);
  // How far the roll has unrolled, 0 (full roll) to 1 (unrolled).
  void CheckScale(float percent);
  // The remaining damage: at 0 or below the roll dies; the label never shows more than
  // StartLevel.
  void CheckLevel(int level);
  void SetValueText();
  // The model goes; unless ignoreTrail, its trail stays in the level and fades.
  void KillTape(bool ignoreTrail);
  void ResetModel();
  // Once per roll, with a rigid body: pushed away from `center`, shrinks after 1 s, then dies.
  void Throw(engine::Vector3 center, float force);
  // Run on a clone placed on a stack: counts its level down over 0.5 s and hands it to the stack
  // once, through `increaseLevel(level, smooth, clone)`: smoothly at 0.25 s, or at once (smooth
  // false) if the count is cut short (the clone is null when it is already gone); then the clone
  // is thrown off.
  using IncreaseLevel = std::function<void(int level, bool smooth, TapeBullet* clone)>;
  void ContributeStack(IncreaseLevel increaseLevel);
  void ChangeTapeModel() {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  float BlendOf(int level) const;
  // A model for `level` under tapeModelRoot, coloured and labelled, resting at 1 - b.
  void ReplaceModel(int modelLevel);
  // A dead model is kept hidden and reused by the next build of the same model, so a pooled
  // bullet's launches instantiate nothing once each of its models has been made.
  void RetireModel();
  TapeModel* TakeModel(const engine::TemplateRef<TapeModel>& source, engine::Transform& root);

  // Gives the clone's level to the stack, once per contribution.
  void HandOver(int level, bool smooth);

  struct SpareModel {
    const engine::Template* source;
    engine::Handle<TapeModel> model;
  };

  int _instanceId = 0;
  engine::Handle<TapeModel> _currentTapeModel;
  const engine::Template* _currentSource = nullptr;
  std::vector<SpareModel> _spareModels;
  IncreaseLevel _increaseLevel;
  engine::Sequence _contributeStackSeq;
  bool _isContributeFinished = false;
  bool _isThrown = false;
  engine::Tween _scaleTween1;
};

// The shared constant of the tape; not read by the game.
struct TapeStatic {
  static constexpr float TapeValueDecreaseRatePerSeconds = 1.0f;
};

}  // namespace TolvekGame::InGame
