#pragma once
// The visible roll of a TapeBullet: its body (a mesh whose blend shape 0 is the unrolling), the
// ribbon, the level label, the spin and shake it starts when shot, and the trail it leaves.
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/motion/AnimationMechanics.h"
#include "game/motion/Rotator.h"
#include "game/weapon/TapeCatalogs.h"

namespace TolvekGame::InGame {

class TapeBullet;

// The trail behind a flying roll. It outlives its roll: a dying roll leaves it in the world, and
// it goes 8 s later, back to the trails kept for reuse.
class TapeTrailBase : public engine::Component {
 public:
  engine::Handle<engine::TrailRenderer> trailRend;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("trailRend", trailRend);
  }

  engine::TrailRenderer* TrailRend() const { return trailRend.Get(); }
  // Waits 5 s, then 3 s more, then puts the trail away.
  void ScaleSmall();
  // A hidden trail of `source`, kept for reuse, under `parent`; null when none is left.
  static TapeTrailBase* TakeSpare(const engine::Template* source, engine::Transform& parent);

  // A pending removal completes at once, putting the trail away.
  void OnDisable() override;

 private:
  friend class TapeModel;
  void PutAway();

  engine::Tween _smallTween;
  const engine::Template* _source = nullptr;
  bool _putAway = false;
};

class TapeModel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> scaleRoot;
  engine::Handle<engine::MeshRenderer> skinnedRenderer;
  engine::Handle<engine::MeshRenderer> ribbonRenderer;
  engine::Handle<engine::TextMesh> levelTextField;
  engine::Handle<TolvekCore::CoreMechanics::Rotator> rotator;
  engine::Handle<TolvekCore::CoreMechanics::AnimationMechanics::AnimationRotator> animationRotator;
  engine::Handle<engine::GameObject> trailSpawnRoot;
  engine::TemplateRef<TapeTrailBase> tapeTrailPrefab;
  engine::Handle<engine::GameObject> offsetRoot;
  engine::Handle<engine::GameObject> maxOffsetRoot;
  engine::Handle<engine::GameObject> minOffsetRoot;
  engine::Handle<engine::GameObject> tapeLineRendererStartPosTarget;
  engine::AssetRef<TapeColorCatalog> tapeColorCatalog;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("scaleRoot", scaleRoot);
    v("skinnedRenderer", skinnedRenderer);
    v("ribbonRenderer", ribbonRenderer);
    v("levelTextField", levelTextField);
    v("rotator", rotator);
    v("animationRotator", animationRotator);
    v("trailSpawnRoot", trailSpawnRoot);
    v("tapeTrailPrefab", tapeTrailPrefab);
    v("offsetRoot", offsetRoot);
    v("maxOffsetRoot", maxOffsetRoot);
    v("minOffsetRoot", minOffsetRoot);
    v("tapeLineRendererStartPosTarget", tapeLineRendererStartPosTarget);
    v("tapeColorCatalog", tapeColorCatalog);
  }

  // Colours the ribbon and the body for the roll's starting level.
  void Build(const TapeBullet& roll);
  // A trail under trailSpawnRoot in the colours of the starting level; a later shot's trail
  // (higher priority) draws above earlier ones.
  void SpawnTrailRend(int rendPriority);
  void StartRotate();
  void StartShake();

  engine::GameObject* ScaleRoot() const { return scaleRoot.Get(); }
  engine::TextMesh* LevelTextField() const { return levelTextField.Get(); }
  engine::MeshRenderer* SkinnedRenderer() const { return skinnedRenderer.Get(); }
  engine::TrailRenderer* TrailRend() const { return _trailRenderer.Get(); }
  engine::GameObject* OffsetRoot() const { return offsetRoot.Get(); }
  engine::GameObject* MaxOffsetRoot() const { return maxOffsetRoot.Get(); }
  engine::GameObject* MinOffsetRoot() const { return minOffsetRoot.Get(); }
  engine::GameObject* TapeLineRendererStartPosTarget() const {
    return tapeLineRendererStartPosTarget.Get();
  }
  TapeTrailBase* GetTapeTrailBase() const { return _tapeTrailBase.Get(); }
  int StartValue() const { return _startValue; }
  engine::Color TapeMaterial() const;
  engine::Color TapeLineMaterial() const;
  // The trail's sorting priority, the order of the shot that spawned it.
  int TrailPriority() const { return _trailPriority; }
  // The trail is no longer this model's (it was left in the world to fade).
  void ForgetTrail() {
    _tapeTrailBase = nullptr;
    _trailRenderer = nullptr;
  }
  // The model is retired: a trail it still holds goes back to the spares rather than staying
  // hidden under the model, so the next shot reuses it instead of making another.
  void PutAwayTrail();

 private:
  const TapeColorData* ColorData() const;

  engine::Handle<engine::TrailRenderer> _trailRenderer;
  engine::Handle<TapeTrailBase> _tapeTrailBase;
  int _startValue = 0;
  int _trailPriority = 0;
};

// A swinging pin on a gun model: a roll entering its trigger while the level runs gains a level.
class PinBase : public engine::Component {
 public:
  engine::Handle<engine::GameObject> rotateRoot;
  bool isLeft = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("rotateRoot", rotateRoot);
    v("isLeft", isLeft);
  }

  engine::GameObject* RotateRoot() const { return rotateRoot.Get(); }
  bool IsLeft() const { return isLeft; }

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace TolvekGame::InGame
