/*
 * Keeps a roll's level, label, model and unrolled shape in step. Build, Clone and Evolve set the
 * levels and pass through ReplaceModel, which retires the old model, takes or creates the next and
 * refreshes its label and shape; CheckLevel and CheckScale then adjust that model in flight. Death
 * retires the model to a spare list for the next build. A stack clone is driven by
 * ContributeStack, whose sequence feeds the same two methods, hands the level over once and ends
 * in Throw.
 */
#include "game/weapon/TapeBullet.h"

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/flow/Level.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/TapeModel.h"

namespace TolvekGame::InGame {

using TolvekCore::Helpers::TolvekObjectHelper;

Bullet* TapeBullet::ParentBullet() const {
  return bullet.Get();
}
TapeModel* TapeBullet::CurrentTapeModel() const {
  return _currentTapeModel.Get();
}

void TapeBullet::OnEnable() {
  // The registry files the roll under this id, so it is set before registering.
  _instanceId = GetGameObject().GetInstanceID();
  TolvekObjectHelper::AddObj<TapeBullet>(this);
}

void TapeBullet::OnDisable() {
  TolvekObjectHelper::RemoveObj<TapeBullet>(this);
  _scaleTween1.Kill();
  // Ending an unfinished count runs its kill handler, which gives the stack a level not yet handed
  // over.
  if (_contributeStackSeq.IsActive()) _contributeStackSeq.Kill();
}

float TapeBullet::BlendOf(int level) const {
  return tapeModelCatalog ? tapeModelCatalog->GetBlendPercent(level) : 1.0f;
}

void TapeBullet::RetireModel() {
  TapeModel* model = _currentTapeModel.Get();
  _currentTapeModel = nullptr;
  if (!model) return;
  model->PutAwayTrail();
  model->GetGameObject().SetActive(false);
  // _currentSource still names this model's template here; TakeModel later finds the spare by it.
  _spareModels.push_back({_currentSource, model});
}

TapeModel* TapeBullet::TakeModel(const engine::TemplateRef<TapeModel>& source,
                                 engine::Transform& root) {
  for (size_t i = 0; i < _spareModels.size(); ++i) {
    SpareModel spare = _spareModels[i];
    if (spare.source != source.Get()) continue;
    _spareModels[i] = _spareModels.back();
    _spareModels.pop_back();
    TapeModel* model = spare.model.Get();
    if (!model) continue;
    engine::Transform& t = model->GetTransform();
    t.SetParent(&root, false);
    t.SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    model->GetGameObject().SetActive(true);
    return model;
  }
  return source.Instantiate(&root);
}

// modelLevel picks the model, but the shape and label follow CurrentLevel. The new model must be
// in place before SetValueText and CheckScale, since both act on the current model and do nothing
// without one.
void TapeBullet::ReplaceModel(int modelLevel) {
  RetireModel();
  const float b = BlendOf(CurrentLevel);
  StartBlendPercent = 100.0f * engine::Mathf::Clamp01(b);
  engine::GameObject* root = tapeModelRoot.Get();
  if (tapeModelCatalog && root) {
    engine::TemplateRef<TapeModel> model = tapeModelCatalog->GetModdedTapeModel(modelLevel);
    _currentTapeModel = TakeModel(model, root->GetTransform());
    _currentSource = model.Get();
    if (TapeModel* created = _currentTapeModel.Get()) created->Build(*this);
  }
  SetValueText();
  CheckScale(1.0f - b);
}

void TapeBullet::Build(int startLevel, int currentLevel) {
  if (IsClone) return;
  IsDeath = false;
  CurrentLevel = currentLevel;
  StartLevel = startLevel;
  ReplaceModel(CurrentLevel);
}

// A roll built at 5 and worn down to 3 gives a clone with the model for level 5 and the label 3.
void TapeBullet::Clone(const TapeBullet& oldBullet) {
  IsClone = true;
  IsDeath = false;
  CurrentLevel = oldBullet.CurrentLevel;
  StartLevel = oldBullet.StartLevel;
  ReplaceModel(StartLevel);
}

void TapeBullet::Evolve(int newLevel) {
  if (IsClone) return;
  IsDeath = false;
  CurrentLevel = StartLevel = newLevel;
  ReplaceModel(newLevel);
  engine::ParticleBurst* particle = evolveParticle.Get();
  TapeModel* model = _currentTapeModel.Get();
  if (!particle) return;
  // The colour comes from the new model, so this follows ReplaceModel.
  if (model) particle->startColor = model->TapeMaterial();
  particle->Play();
}

void TapeBullet::IncreaseBulletLevel(int amount) {
  CurrentLevel += amount;
  StartBlendPercent = 100.0f * engine::Mathf::Clamp01(BlendOf(CurrentLevel));
  SetValueText();
  CheckScale(1.0f - BlendOf(CurrentLevel));
  TapeModel* model = _currentTapeModel.Get();
  const TapeColorData* colors =
      tapeColorCatalog ? tapeColorCatalog->GetTapeColorData(CurrentLevel) : nullptr;
  if (model && colors) {
    if (auto* body = model->SkinnedRenderer()) body->GetMaterial().color = colors->TapeMaterial();
  }
}

void TapeBullet::Shoot(int bulletOrder) {
  TapeModel* model = _currentTapeModel.Get();
  if (IsClone || !model) return;
  model->SpawnTrailRend(bulletOrder);
  model->StartRotate();
  model->StartShake();
  engine::GameObject* groundRoot = groundParticleRoot.Get();
  if (groundHitParticlePrefab && groundRoot) {
    if (auto* effect = groundHitParticlePrefab.Instantiate()) {
      effect->GetTransform().SetPositionAndRotation(groundRoot->GetTransform().Position(),
                                                    engine::Quaternion::Identity());
    }
  }
}

// With StartBlendPercent 80 and percent 0.25 the blend weight is 80 * 0.75 = 60, and offset
// heights of 0 and 2 give y = 0.5.
void TapeBullet::CheckScale(float percent) {
  TapeModel* model = _currentTapeModel.Get();
  if (!model) return;
  const float t = engine::Mathf::Clamp01(percent);
  if (auto* body = model->SkinnedRenderer())
    body->SetBlendShapeWeight(0, StartBlendPercent * (1 - t));
  engine::GameObject* offset = model->OffsetRoot();
  engine::GameObject* low = model->MinOffsetRoot();
  engine::GameObject* high = model->MaxOffsetRoot();
  if (!offset || !low || !high) return;
  const float lowY = low->GetTransform().LocalPosition().y;
  const float highY = high->GetTransform().LocalPosition().y;
  engine::Vector3 p = offset->GetTransform().LocalPosition();
  p.y = lowY + t * (highY - lowY);
  offset->GetTransform().SetLocalPosition(p);
}

void TapeBullet::CheckLevel(int level) {
  // Repeated calls with the same damage stop here, so the label is not rebuilt every frame and a
  // dead roll is not killed again by another 0.
  if (level == CurrentLevel) return;
  CurrentLevel = level;
  if (level <= 0) {
    KillTape(false);
    return;
  }
  // A level of 7 on a roll started at 5 is stored as 5, not merely shown so.
  if (StartLevel < level) CurrentLevel = StartLevel;
  SetValueText();
}

void TapeBullet::SetValueText() {
  TapeModel* model = _currentTapeModel.Get();
  if (!model) return;
  if (engine::TextMesh* label = model->LevelTextField()) label->text = std::to_string(CurrentLevel);
}

void TapeBullet::KillTape(bool ignoreTrail) {
  IsDeath = true;
  TapeModel* model = _currentTapeModel.Get();
  if (!model) return;
  // The trail is moved out and forgotten before RetireModel, which would otherwise put it away
  // along with the model.
  if (!ignoreTrail) {
    if (TapeTrailBase* trail = model->GetTapeTrailBase()) {
      Level* level = TolvekCore::Helpers::Singleton::Get<Level>();
      trail->GetTransform().SetParent(level ? &level->GetTransform() : nullptr);
      trail->ScaleSmall();
      model->ForgetTrail();
    }
  }
  RetireModel();
}

void TapeBullet::ResetModel() {
  TapeModel* model = _currentTapeModel.Get();
  if (!model) return;
  if (TapeTrailBase* trail = model->GetTapeTrailBase()) {
    // Detached first, so that destroying the model does not take the trail with it; the trail then
    // lasts 5 s.
    trail->GetTransform().SetParent(nullptr);
    GetWorld().Destroy(&trail->GetGameObject(), 5.0f);
  }
  GetWorld().Destroy(&model->GetGameObject());
  _currentTapeModel = nullptr;
}

void TapeBullet::Throw(engine::Vector3 center, float force) {
  engine::RigidBody* body = rb.Get();
  if (!body || _isThrown) return;
  _isThrown = true;
  if (engine::Collider* solid = hardCollider.Get()) {
    solid->isTrigger = false;
    solid->SetEnabled(true);
  }
  body->isKinematic = false;
  body->useGravity = true;
  const engine::Vector3 position = GetTransform().Position();
  // The random margin keeps the roll inside the blast radius: at distance 2 the radius is between
  // 2.1 and 2.5.
  const float radius =
      engine::Vector3::Distance(center, position) + engine::Random::Shared().Range(0.1f, 0.5f);
  body->AddExplosionForce(force, center, radius, 0.0f, engine::ForceMode::VelocityChange);
  if (TapeModel* model = _currentTapeModel.Get()) {
    if (engine::TrailRenderer* trail = model->TrailRend()) trail->SetEnabled(false);
  }
  _scaleTween1.Kill();
  // The roll dies 1.25 s after the throw; OnDisable kills this tween, whose callback captures the
  // bare this pointer.
  _scaleTween1 = engine::Tweens()
                     .Scale(GetTransform(), engine::Vector3::Zero(), 0.25f)
                     .SetDelay(1.0f)
                     .OnComplete([this] { KillTape(false); });
}

void TapeBullet::ContributeStack(IncreaseLevel increaseLevel) {
  // A running count ends before the flag and callback below are replaced, so its level still goes
  // to its own stack.
  if (_contributeStackSeq.IsActive()) _contributeStackSeq.Kill();
  TapeModel* model = _currentTapeModel.Get();
  const float weight =
      model && model->SkinnedRenderer() ? model->SkinnedRenderer()->GetBlendShapeWeight(0) : 0.0f;
  const int startDamage = CurrentLevel;
  _isContributeFinished = false;
  _increaseLevel = std::move(increaseLevel);
  // The callbacks hold a handle, so they do nothing once the roll is gone.
  engine::Handle<TapeBullet> self = this;
  engine::TweenSystem& tweens = engine::Tweens();
  _contributeStackSeq = tweens.CreateSequence();
  _contributeStackSeq.Append(
      tweens.To(static_cast<float>(startDamage), 0.0f, 0.5f, [self](float value) {
        if (TapeBullet* roll = self.Get()) {
          // Rounding up keeps the last level on the label until the value reaches 0, where
          // CheckLevel kills the roll.
          roll->CheckLevel(static_cast<int>(std::ceil(value)));
        }
      }));
  // The stack gets the full starting level, not the value counted down to by then.
  _contributeStackSeq.Join(tweens.DelayedCall(0.25f, [self, startDamage] {
    if (TapeBullet* roll = self.Get()) roll->HandOver(startDamage, true);
  }));
  _contributeStackSeq.Join(
      tweens.To(engine::Mathf::Clamp01(weight / 100.0f), 100.0f, 0.5f, [self](float value) {
        if (TapeBullet* roll = self.Get()) roll->CheckScale(value);
      }));
  _contributeStackSeq
      .OnComplete([self] {
        TapeBullet* roll = self.Get();
        if (!roll) return;
        const float x = static_cast<float>(engine::Random::Shared().Range(-1, 1));
        roll->Throw(roll->GetTransform().Position() + engine::Vector3{x, 0.0f, 1.0f}, 12.0f);
      })
      .OnKill([self, startDamage] {
        if (TapeBullet* roll = self.Get()) roll->HandOver(startDamage, false);
      });
}

void TapeBullet::HandOver(int level, bool smooth) {
  if (_isContributeFinished) return;
  // Set before the call, so a callback that ends the sequence cannot cause a second hand-over.
  _isContributeFinished = true;
  if (_increaseLevel) _increaseLevel(level, smooth, this);
}

}  // namespace TolvekGame::InGame
