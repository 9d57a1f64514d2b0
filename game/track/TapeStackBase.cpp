/*
 * Raises a stack's level with the tape shot at it and collects the stack once the level reaches
 * its maximum. A hit arrives at AddTapeBullet, which sends a roll to a snap slot and gives it a
 * callback; the callback enters IncreaseLevel, which has CheckLevel cap the level and CheckFill
 * display it. At the cap CheckLevel calls Collect, and from then on _isCollected turns away
 * further hits and late callbacks. The snap methods share one sequence, so a new snap replaces the
 * one in progress.
 */
#include "game/track/TapeStackBase.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/analytics/PublisherExtension.h"
#include "game/analytics/RemoteKeys.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/messages/TapeStackMessages.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/TapeBullet.h"
#include "game/weapon/TapeModel.h"

namespace TolvekGame::InGame {

using TolvekCore::PublisherExtension;
using TolvekCore::CoreMechanics::InitType;
using TolvekCore::Helpers::Singleton;
using TolvekGame::Keys::RemoteKeys;

namespace {

constexpr float kRollSnapSeconds = 0.2f;
constexpr float kHitCountResetSeconds = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kLineHeadSeconds = 0.2f;
constexpr float kLineTailDelay = 0.1f;
constexpr float kLineTailSeconds = 0.2f;
constexpr float kSnapVerticalSeconds = 0.5f;
constexpr float kSnapVerticalScale = 0.75f;
constexpr float kSnapQuickSeconds = 0.2f;
constexpr float kTextSeconds = 0.25f;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

float TapeStackBase::TotalStackRate() {
  return static_cast<float>(PublisherExtension::GetRemoteInt(RemoteKeys::StackRandomAddRate, 5));
}

float TapeStackBase::TotalStackMaxRate() {
  return static_cast<float>(
      PublisherExtension::GetRemoteInt(RemoteKeys::StackRandomAddMaxRate, 100));
}

// Grows in step with the loop until it meets the ceiling. With a rate of 5 and a maximum of 100,
// loop 3 gives 15, and loop 20 and later give 100.
int TapeStackBase::RandomLoopBonus(float rate, float maxRate, int loop) {
  float a = rate * static_cast<float>(loop);
  if (maxRate <= a) a = maxRate;
  return engine::Mathf::RoundToInt(a);
}

void TapeStackBase::Awake() {
  auto* game = Singleton::Get<TolvekCore::Managers::GameManager>();
  const int levelNumber =
      game && game->GetCoreSaveData() ? game->GetCoreSaveData()->LevelNumber : 0;
  if (RemoteKeys::IsRandomLevel(levelNumber)) {
    const int bonus = RandomLoopBonus(TotalStackRate(), TotalStackMaxRate(),
                                      RemoteKeys::GetCurrentRandomLoopLevel(levelNumber));
    // Both ends move by the same amount, so the number of levels to fill stays the same: 10 to 50
    // with a bonus of 15 becomes 25 to 65, still 40 apart.
    startTapeLevel += bonus;
    maxTapeLevel += bonus;
  }
  _mover = GetGameObject().GetComponent<TolvekCore::CoreMechanics::Mover>();
  if (playerDetector) playerDetector->TriggerEnter.Add(this, &TapeStackBase::PlayerHit);
  if (bulletDetector) bulletDetector->StackHit.Add(this, &TapeStackBase::AddTapeBullet);
  _currentTapeLevel = _countLevel = startTapeLevel;
  SetStackLevelText();
  // Comes before CheckLevel because a stack that starts at its maximum is collected right there,
  // and Collect places the text by the _fillPercent computed here.
  CheckFill(false);
  CheckLevel();
}

void TapeStackBase::OnDestroy() {
  // The handles are resolved again here, since a detector may already be gone when the stack is
  // destroyed.
  if (Player::PlayerDetector* detector = playerDetector.Get())
    detector->TriggerEnter.Remove(this, &TapeStackBase::PlayerHit);
  if (BulletDetector* detector = bulletDetector.Get())
    detector->StackHit.Remove(this, &TapeStackBase::AddTapeBullet);
  _verticalSeq.Kill();
  _fillTween.Kill();
}

const TapeColorData* TapeStackBase::ColorData(int level) const {
  return tapeColorCatalog ? tapeColorCatalog->GetTapeColorData(level) : nullptr;
}

// --- Contributions ------------------------------------------------------------------------------

void TapeStackBase::AddTapeBullet(Bullet& bullet) {
  if (_isCollected) return;
  if (!_hasFirstShot) {
    _hasFirstShot = true;
    // The first hit starts a mover that waits for a manual start; movers of another init type are
    // left alone.
    if (auto* mover = _mover.Get(); mover && mover->InitType() == InitType::Manually) mover->Init();
  }
  engine::Transform* slot = &GetTransform();
  if (!tapeSnapRootsList.empty()) {
    // Hits go round the slots: with 3 roots, hits 0 to 4 take slots 0, 1, 2, 0, 1. An empty list
    // or a missing root leaves the stack's own transform as the slot.
    const size_t index = static_cast<size_t>(_hitCount) % tapeSnapRootsList.size();
    if (engine::GameObject* root = tapeSnapRootsList[index].Get()) slot = &root->GetTransform();
  }
  ++_hitCount;
  engine::TweenSystem& tweens = engine::Tweens();
  // A burst of hits fills the slots in turn; after a pause the next roll takes the first again.
  _resetHitCountTween.Kill();
  _resetHitCountTween = tweens.DelayedCall(*this, kHitCountResetSeconds, [this] { _hitCount = 0; });

  // The hit itself adds no level; that waits for the roll's callback. Without a roll the level
  // stays as it is, yet tapeAddedEvent is still raised.
  if (TapeBullet* clone = bullet.RollTape(*slot)) {
    tweens.LocalMove(clone->GetTransform(), engine::Vector3::Zero(), kRollSnapSeconds);
    // The callback belongs to the roll and may run after the stack is destroyed, so it holds a
    // handle and not a bare pointer.
    engine::Handle<TapeStackBase> self = this;
    clone->ContributeStack([self](int level, bool smooth, TapeBullet* roll) {
      if (TapeStackBase* stack = self.Get()) stack->IncreaseLevel(level, smooth, roll);
    });
  }
  tapeAddedEvent.Invoke();
}

// Rolls still on their way when the stack is collected end at the guard and add nothing.
// CheckLevel must run before CheckFill, so that the fill and its colour are taken from the capped
// level. A null tapeBullet just means that no line is drawn.
void TapeStackBase::IncreaseLevel(int damage, bool smooth, TapeBullet* tapeBullet) {
  if (_isCollected) return;
  _countLevel = _currentTapeLevel;
  _currentTapeLevel += damage;
  if (tapeBullet) PlayLineRenderers(*tapeBullet);
  SetStackLevelText();
  CheckLevel();
  CheckFill(smooth);
}

// Does its work only when the level differs from the last one handled, so the burst isn't replayed
// for an unchanged level. With a maximum of 50, a level of 48 plus 5 is cut from 53 to 50, the
// label is rewritten to match, and the stack is collected.
void TapeStackBase::CheckLevel() {
  if (_lastEvolvedTapeLevel == _currentTapeLevel) return;
  if (_currentTapeLevel >= maxTapeLevel) _currentTapeLevel = maxTapeLevel;
  _lastEvolvedTapeLevel = _currentTapeLevel;
  _lastTapeModel = tapeModelCatalog ? tapeModelCatalog->GetModdedTapeModel(_lastEvolvedTapeLevel)
                                    : engine::TemplateRef<TapeModel>();
  if (engine::ParticleBurst* particle = evolveParticle.Get()) {
    // The colour has to be in place before Play, so that the new burst starts with it.
    if (const TapeColorData* colors = ColorData(_lastEvolvedTapeLevel))
      particle->startColor = colors->TapeMaterial();
    particle->Stop(true);
    particle->Play();
  }
  SetStackLevelText();
  if (_lastEvolvedTapeLevel >= maxTapeLevel) Collect();
}

// The images jump to the new share at once, while the blend shape can glide there. Level 15 of 60
// gives 0.25, which a percent range of 0 to 100 turns into a weight of 25. A maximum of zero
// counts as empty, which avoids the division.
void TapeStackBase::CheckFill(bool smooth) {
  const float f = maxTapeLevel == 0 ? 0.0f
                                    : engine::Mathf::Clamp01(static_cast<float>(_currentTapeLevel) /
                                                             static_cast<float>(maxTapeLevel));
  _fillPercent = f;
  for (const auto& image : fillImageList) {
    if (image) image->SetFillAmount(f);
  }
  engine::MeshRenderer* renderer = stackSkinnedRenderer.Get();
  if (!renderer) return;
  // Starting from the weight now shown lets a new fill take over from an interrupted one without a
  // jump.
  const float from = renderer->GetBlendShapeWeight(0);
  const float to = fakeSkinnedPercentMin + (fakeSkinnedPercentMax - fakeSkinnedPercentMin) * f;
  if (const TapeColorData* colors = ColorData(_currentTapeLevel))
    renderer->GetMaterial().color = colors->TapeMaterial();
  _fillTween.Kill();
  // The direct path ends here and doesn't raise tapeStartedContributeEvent, which belongs to the
  // end of a smooth fill.
  if (!smooth) {
    renderer->SetBlendShapeWeight(0, to);
    return;
  }
  _fillTween = engine::Tweens()
                   .To(*this, 0.0f, 1.0f, kFillSeconds,
                       [this, from, to](float v) {
                         if (auto* r = stackSkinnedRenderer.Get())
                           r->SetBlendShapeWeight(0, from + (to - from) * v);
                       })
                   .OnComplete([this] { tapeStartedContributeEvent.Invoke(); });
}

void TapeStackBase::SetStackLevelText() {
  if (engine::TextMesh* label = stackLevelTextField.Get())
    label->text = std::to_string(_currentTapeLevel);
}

// --- Tape line ----------------------------------------------------------------------------------

engine::LineRenderer* TapeStackBase::TakeLine() {
  // Lines hidden after an earlier shot are used again before a new one is made. Handles whose line
  // has since been destroyed are dropped along the way.
  while (!_spareLines.empty()) {
    engine::Handle<engine::LineRenderer> line = _spareLines.back();
    _spareLines.pop_back();
    if (engine::LineRenderer* spare = line.Get()) {
      spare->GetGameObject().SetActive(true);
      return spare;
    }
  }
  engine::GameObject* spawnRoot = lineRendererSpawnRoot.Get();
  return lineRendererPrefab.Instantiate(spawnRoot ? &spawnRoot->GetTransform() : &GetTransform());
}

void TapeStackBase::PlayLineRenderers(TapeBullet& tapeBullet) {
  if (!lineRendererPrefab) return;
  TapeModel* model = tapeBullet.CurrentTapeModel();
  engine::LineRenderer* line = TakeLine();
  if (!line) return;
  line->GetTransform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  engine::Vector3 start = tapeBullet.GetTransform().Position();
  if (model) {
    line->startColor = line->endColor = model->TapeLineMaterial();
    if (engine::GameObject* from = model->TapeLineRendererStartPosTarget())
      start = from->GetTransform().Position();
  }
  // The positions below are world positions, so the line must not read them relative to its
  // parent. Both ends begin at the same point, which gives it no length until the head moves.
  line->useWorldSpace = true;
  line->SetPositions(start, start);

  // The tape shoots into the stack and its tail follows.
  engine::Handle<engine::LineRenderer> handle = line;
  engine::Handle<engine::GameObject> end = lineRendererEndPosTarget;
  // The end target is looked up at every step, so the line follows a stack that moves. If the
  // target is gone, the line falls back to its start point.
  auto towardsEnd = [start, end](float v) {
    const engine::Vector3 target = end ? end->GetTransform().Position() : start;
    return engine::Vector3::Lerp(start, target, v);
  };
  engine::TweenSystem& tweens = engine::Tweens();
  engine::Sequence sequence = tweens.CreateSequence();
  // The head travels from 0 to 0.2 seconds, the line then holds until 0.3, and the tail catches up
  // by 0.5.
  sequence.Append(tweens.To(*line, 0.0f, 1.0f, kLineHeadSeconds, [handle, towardsEnd](float v) {
    handle->endPosition = towardsEnd(v);
  }));
  sequence.AppendInterval(kLineTailDelay);
  sequence.Append(tweens.To(*line, 0.0f, 1.0f, kLineTailSeconds, [handle, towardsEnd](float v) {
    handle->startPosition = towardsEnd(v);
  }));
  sequence.SetTarget(&line->GetGameObject());
  engine::Handle<TapeStackBase> self = this;
  // A finished line is hidden and kept for TakeLine. If the stack is gone it is only hidden, as
  // there is no list left to return it to.
  sequence.OnComplete([self, handle] {
    engine::LineRenderer* played = handle.Get();
    if (!played) return;
    played->GetGameObject().SetActive(false);
    if (TapeStackBase* stack = self.Get()) stack->_spareLines.push_back(handle);
  });
}

// --- Collection ---------------------------------------------------------------------------------

void TapeStackBase::Collect() {
  if (_isCollected) return;
  // Set before anything else, so the steps below run once for each stack, even if one of them
  // leads back here.
  _isCollected = true;
  if (auto* mover = _mover.Get()) {
    mover->Stop();
    mover->SetEnabled(false);
  }
  SetActive(fillRoot, false);
  SetTextLocalPos();
  if (engine::GameObject* platform = platformRoot.Get()) {
    // From here the platform follows the level and no longer the object it hung under. Without a
    // level it keeps its parent.
    if (Level* level = Singleton::Get<Level>())
      platform->GetTransform().SetParent(&level->GetTransform(), true);
  }
  if (engine::Animator* animator = platformAnimator.Get()) animator->SetTrigger("Close");
  SetActive(lineRendererSpawnRoot, false);
  SnapVertical();
  // Published after SnapVertical, so a listener that asks for another snap replaces that one and
  // isn't overridden by it.
  ReactiveSystem::ReactiveMessageHelper::Publish(TapeStackCollectedREvent(this, &GetGameObject()));
}

void TapeStackBase::DisableStack() {
  if (engine::Collider* collider = col.Get()) collider->SetEnabled(false);
}

void TapeStackBase::DisableText() {
  SetActive(textRoot, false);
}

// --- Snapping -----------------------------------------------------------------------------------

engine::Transform* TapeStackBase::ResnapModel(engine::GameObject* root) {
  // The old sequence is stopped first, or two snaps would pull the model in different directions.
  // Without a model the result is null and callers must not append anything. Without a root the
  // model keeps its parent, and the caller's local targets then apply to that parent.
  _verticalSeq.Kill();
  engine::GameObject* model = modelRoot.Get();
  if (!model) return nullptr;
  engine::Transform& transform = model->GetTransform();
  if (root) transform.SetParent(&root->GetTransform(), true);
  _verticalSeq = engine::Tweens().CreateSequence();
  return &transform;
}

// Turns and shrinks the model together over half a second but doesn't move it, so it keeps its
// local offset from the snap root.
void TapeStackBase::SnapVertical() {
  engine::Transform* model = ResnapModel(verticalSnapRoot.Get());
  if (!model) return;
  engine::TweenSystem& tweens = engine::Tweens();
  _verticalSeq.Append(tweens.LocalRotate(*model, engine::Vector3::Zero(), kSnapVerticalSeconds))
      .Join(tweens.Scale(*model, kSnapVerticalScale, kSnapVerticalSeconds)
                .SetEase(engine::EaseType::InBack))
      .SetEase(engine::EaseType::InBack);
}

// Brings the model onto the root's origin and rotation in 0.2 seconds. The scale isn't touched, so
// the size left by SnapVertical carries over.
void TapeStackBase::SnapVerticalEvolve() {
  engine::Transform* model = ResnapModel(verticalSnapEvolveRoot.Get());
  if (!model) return;
  engine::TweenSystem& tweens = engine::Tweens();
  _verticalSeq.Append(tweens.LocalRotate(*model, engine::Vector3::Zero(), kSnapQuickSeconds))
      .Join(tweens.LocalMove(*model, engine::Vector3::Zero(), kSnapQuickSeconds))
      .SetEase(engine::EaseType::InQuad);
}

// Has the same timing and targets as SnapVerticalEvolve and differs in the root the model is hung
// under.
void TapeStackBase::SnapHorizontal() {
  engine::Transform* model = ResnapModel(horizontalSnapRoot.Get());
  if (!model) return;
  engine::TweenSystem& tweens = engine::Tweens();
  _verticalSeq.Append(tweens.LocalMove(*model, engine::Vector3::Zero(), kSnapQuickSeconds))
      .Join(tweens.LocalRotate(*model, engine::Vector3::Zero(), kSnapQuickSeconds))
      .SetEase(engine::EaseType::InQuad);
}

// The mover goes first, to a point between the two markers set by the fill, and the text joins it
// after a delay of the same length. At a fill of 0.5, markers at heights 0 and 2 put it at 1.
// Without a lower marker the mover's present position stands in, and without an upper one the
// target is the lower point whatever the fill.
void TapeStackBase::SetTextLocalPos() {
  engine::GameObject* text = textRoot.Get();
  engine::GameObject* mover = textMoveRoot.Get();
  if (!text || !mover) return;
  engine::TweenSystem& tweens = engine::Tweens();
  text->GetTransform().SetParent(&mover->GetTransform(), true);
  tweens.LocalMove(text->GetTransform(), engine::Vector3::Zero(), kTextSeconds)
      .SetDelay(kTextSeconds);
  const engine::Vector3 low = moveRootMin ? moveRootMin->GetTransform().LocalPosition()
                                          : mover->GetTransform().LocalPosition();
  const engine::Vector3 high = moveRootMax ? moveRootMax->GetTransform().LocalPosition() : low;
  tweens.LocalMove(mover->GetTransform(), engine::Vector3::Lerp(low, high, _fillPercent),
                   kTextSeconds);
  if (moveRootMin)
    tweens.LocalRotate(mover->GetTransform(), moveRootMin->GetTransform().LocalEulerAngles(),
                       kTextSeconds);
}

// Lays the text flat on the horizontal root, moving and turning it at once and without the delay
// used in SetTextLocalPos. If either object is missing, the text stays where it is.
void TapeStackBase::SetTextToHorizontalPos() {
  engine::GameObject* text = textRoot.Get();
  engine::GameObject* horizontal = horizontalRoot.Get();
  if (!text || !horizontal) return;
  engine::TweenSystem& tweens = engine::Tweens();
  text->GetTransform().SetParent(&horizontal->GetTransform(), true);
  tweens.LocalMove(text->GetTransform(), engine::Vector3::Zero(), kTextSeconds);
  tweens.LocalRotate(text->GetTransform(), engine::Vector3::Zero(), kTextSeconds);
}

}  // namespace TolvekGame::InGame
