#pragma once
// A tape stack: a target on the road that collects the tape shot into it. Every bullet its
// detector hands over (StackHit) leaves a clone of its roll on one of the snap slots; the clone
// counts its level down into the stack, a tape line shoots into the stack, and the clone is thrown
// off. The stack's label shows its level; its fill images and its model's blend shape show how
// full it is. At its maximum, or when the player runs into it, the stack is collected: its
// platform stays behind and TapeStackCollectedREvent hands it to the conveyor, which carries it
// into the collector door. After collection it takes nothing more.
//
// In the random-level loop the start and the maximum grow by the remote stack rate per loop, at
// most by the remote maximum rate.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WorldImage.h"
#include "game/input/PlayerDetector.h"
#include "game/motion/Mover.h"
#include "game/weapon/BulletDetector.h"
#include "game/weapon/TapeCatalogs.h"

namespace TolvekGame::Player {
class PlayerManager;
}

namespace TolvekGame::InGame {

class Bullet;
class TapeBullet;
class TapeModel;

class TapeStackBase : public engine::Component {
 public:
  int startTapeLevel = 0;
  int maxTapeLevel = 100;
  // The blend-shape weight of the stack model when empty and when full.
  float fakeSkinnedPercentMin = 0.0f;
  float fakeSkinnedPercentMax = 100.0f;
  engine::Handle<engine::MeshRenderer> stackSkinnedRenderer;
  std::vector<engine::Handle<engine::ui::WorldImage>> fillImageList;
  engine::Handle<engine::TextMesh> stackLevelTextField;
  engine::AssetRef<TapeModelCatalog> tapeModelCatalog;
  engine::AssetRef<TapeColorCatalog> tapeColorCatalog;
  engine::Handle<engine::GameObject> fillRoot;
  engine::Handle<engine::GameObject> textRoot;
  engine::Handle<engine::GameObject> verticalSnapRoot;
  engine::Handle<engine::GameObject> verticalSnapEvolveRoot;
  engine::Handle<engine::GameObject> horizontalSnapRoot;
  engine::Handle<engine::GameObject> modelRoot;
  engine::Handle<engine::GameObject> platformRoot;
  engine::Handle<engine::GameObject> textMoveRoot;
  engine::Handle<engine::GameObject> moveRootMin;
  engine::Handle<engine::GameObject> moveRootMax;
  engine::Handle<engine::GameObject> horizontalRoot;
  engine::Handle<engine::GameObject> lineRendererSpawnRoot;
  engine::Handle<engine::GameObject> lineRendererEndPosTarget;
  // Where arriving rolls snap, in turn.
  std::vector<engine::Handle<engine::GameObject>> tapeSnapRootsList;
  engine::Handle<engine::Collider> col;
  engine::Handle<engine::ParticleBurst> evolveParticle;  // may be empty
  engine::Handle<engine::Animator> platformAnimator;     // trigger "Close" on collection
  engine::TemplateRef<engine::LineRenderer> lineRendererPrefab;
  engine::Handle<BulletDetector> bulletDetector;  // hands bullets over through StackHit
  engine::Handle<Player::PlayerDetector> playerDetector;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("startTapeLevel", startTapeLevel);
    v("maxTapeLevel", maxTapeLevel);
    v("fakeSkinnedPercentMin", fakeSkinnedPercentMin);
    v("fakeSkinnedPercentMax", fakeSkinnedPercentMax);
    v("stackSkinnedRenderer", stackSkinnedRenderer);
    v("fillImageList", fillImageList);
    v("stackLevelTextField", stackLevelTextField);
    v("tapeModelCatalog", tapeModelCatalog);
    v("tapeColorCatalog", tapeColorCatalog);
    v("fillRoot", fillRoot);
    v("textRoot", textRoot);
    v("verticalSnapRoot", verticalSnapRoot);
    v("verticalSnapEvolveRoot", verticalSnapEvolveRoot);
    v("horizontalSnapRoot", horizontalSnapRoot);
    v("modelRoot", modelRoot);
    v("platformRoot", platformRoot);
    v("textMoveRoot", textMoveRoot);
    v("moveRootMin", moveRootMin);
    v("moveRootMax", moveRootMax);
    v("horizontalRoot", horizontalRoot);
    v("lineRendererSpawnRoot", lineRendererSpawnRoot);
    v("lineRendererEndPosTarget", lineRendererEndPosTarget);
    v("tapeSnapRootsList", tapeSnapRootsList);
    v("col", col);
    v("evolveParticle", evolveParticle);
    v("platformAnimator", platformAnimator);
    v("lineRendererPrefab", lineRendererPrefab);
    v("bulletDetector", bulletDetector);
    v("playerDetector", playerDetector);
  }

  // Invoked when a roll has been placed on the stack.
  engine::Event<> tapeAddedEvent;
  // Invoked when the fill of a contribution has finished growing.
  engine::Event<> tapeStartedContributeEvent;

  // Levels added per random loop, and the most they add up to (remote, 5 and 100 by default).
  static float TotalStackRate();
  static float TotalStackMaxRate();
  // How much a stack grows in random loop `loop` at these rates.
  static int RandomLoopBonus(float rate, float maxRate, int loop);

  int CurrentTapeLevel() const { return _currentTapeLevel; }
  // The level before the last contribution.
  int CountLevel() const { return _countLevel; }
  // The level the stack evolves a gun roll to.
  int LastEvolvedTapeLevel() const { return _lastEvolvedTapeLevel; }
  const engine::TemplateRef<TapeModel>& LastTapeModel() const { return _lastTapeModel; }
  engine::GameObject* TextRoot() const { return textRoot.Get(); }
  bool IsCollected() const { return _isCollected; }
  float FillPercent() const { return _fillPercent; }
  // The snap slot the next roll takes.
  int HitCount() const { return _hitCount; }

  // The bullet's roll is cloned onto the next snap slot and counts itself into the stack.
  void AddTapeBullet(Bullet& bullet);
  void IncreaseLevel(int damage, bool smooth, TapeBullet* tapeBullet);
  void CheckLevel();
  void CheckFill(bool smooth);
  void SetStackLevelText();
  void CheckDisplayValue() { SetStackLevelText(); }
  void PlayLineRenderers(TapeBullet& tapeBullet);
  void Collect();
  void PlayerHit(Player::PlayerManager& /*player*/) { Collect(); }
  void DisableStack();
  void SnapVertical();
  void SnapVerticalEvolve();
  void SnapHorizontal();
  void SetTextLocalPos();
  void SetTextToHorizontalPos();
  void DisableText();

  void Awake() override;
  void OnDestroy() override;

 private:
  // Reparents the model root under `root` (keeping its world pose) and starts a new snapping
  // sequence in place of the last; null without a model root.
  engine::Transform* ResnapModel(engine::GameObject* root);
  engine::LineRenderer* TakeLine();
  const TapeColorData* ColorData(int level) const;

  int _currentTapeLevel = 0;
  int _countLevel = 0;
  int _lastEvolvedTapeLevel = 0;
  engine::TemplateRef<TapeModel> _lastTapeModel;
  bool _isCollected = false;
  engine::Sequence _verticalSeq;
  float _fillPercent = 0.0f;
  engine::Tween _fillTween;
  int _hitCount = 0;
  engine::Tween _resetHitCountTween;
  bool _hasFirstShot = false;
  engine::Handle<TolvekCore::CoreMechanics::Mover> _mover;
  // Tape lines that have played, hidden for the next contribution.
  std::vector<engine::Handle<engine::LineRenderer>> _spareLines;
};

}  // namespace TolvekGame::InGame
