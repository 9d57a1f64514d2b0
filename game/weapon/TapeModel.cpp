/*
 * Colours a roll and manages the trail it leaves, reusing trails through pools shared by the roll
 * models. Build stores the starting level, and later colour lookups read it, so it comes before
 * SpawnTrailRend. A spawned trail comes from the pool of its template or is instantiated; PutAway
 * returns it there, either directly, after the ScaleSmall timer or when it is disabled early. Pins
 * act separately, raising the level of a roll that enters them.
 */
#include "game/weapon/TapeModel.h"

#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/weapon/TapeBullet.h"
#include "game/weapon/TapePinDetector.h"

namespace TolvekGame::InGame {

namespace {

// Trails put away, by their template, for any model to reuse. Trails destroyed with their level
// read as null here and are dropped when met.
std::vector<engine::Handle<TapeTrailBase>>& SpareTrails(const engine::Template* source) {
  // One map serves the whole program, so the lists outlive any single model or level; asking for a
  // new template creates an empty list.
  static std::unordered_map<const engine::Template*, std::vector<engine::Handle<TapeTrailBase>>>
      spares;
  return spares[source];
}

}  // namespace

void TapeTrailBase::ScaleSmall() {
  _smallTween.Kill();
  _putAway = false;
  // The tween changes nothing and serves as a timer: 5 s of delay plus 3 s of running.
  _smallTween = engine::Tweens()
                    .To(0.0f, 1.0f, 3.0f, [](float) {})
                    .SetDelay(5.0f)
                    .SetTarget(this)
                    .OnComplete([this] { PutAway(); });
}

void TapeTrailBase::PutAway() {
  if (_putAway || GetGameObject().IsDestroyRequested()) return;
  // Set before hiding, because SetActive can lead to OnDisable, which calls PutAway again while
  // the timer is active. The flag keeps the trail from entering the list twice.
  _putAway = true;
  SpareTrails(_source).push_back(this);
  GetGameObject().SetActive(false);
}

void TapeTrailBase::OnDisable() {
  // Without a pending timer there is nothing to finish, so a plain hide leaves the trail with its
  // model.
  if (!_smallTween.IsActive()) return;
  _smallTween.Kill();
  PutAway();
}

TapeTrailBase* TapeTrailBase::TakeSpare(const engine::Template* source, engine::Transform& parent) {
  auto& spares = SpareTrails(source);
  while (!spares.empty()) {
    TapeTrailBase* trail = spares.back().Get();
    // Popped before the check, so a destroyed trail leaves the list too.
    spares.pop_back();
    if (!trail || trail->GetGameObject().IsDestroyRequested()) continue;
    trail->GetTransform().SetParent(&parent, false);
    trail->_putAway = false;
    trail->GetGameObject().SetActive(true);
    if (engine::TrailRenderer* renderer = trail->TrailRend()) {
      // A thrown roll's trail was switched off before it was put away.
      renderer->SetEnabled(true);
      // Removes the points of the earlier flight, which would otherwise show at the new place.
      renderer->Clear();
    }
    return trail;
  }
  return nullptr;
}

const TapeColorData* TapeModel::ColorData() const {
  return tapeColorCatalog ? tapeColorCatalog->GetTapeColorData(_startValue) : nullptr;
}

void TapeModel::Build(const TapeBullet& roll) {
  _startValue = roll.StartLevel;
  const TapeColorData* colors = ColorData();
  if (!colors) return;
  if (auto* ribbon = ribbonRenderer.Get()) ribbon->GetMaterial().color = colors->RibbonMaterial();
  if (auto* body = skinnedRenderer.Get()) body->GetMaterial().color = colors->TapeMaterial();
}

void TapeModel::SpawnTrailRend(int rendPriority) {
  engine::GameObject* root = trailSpawnRoot.Get();
  if (!tapeTrailPrefab || !root) return;
  TapeTrailBase* trail = TapeTrailBase::TakeSpare(tapeTrailPrefab.Get(), root->GetTransform());
  if (!trail) trail = tapeTrailPrefab.Instantiate(&root->GetTransform());
  if (!trail) return;
  // Set for new and reused trails alike: PutAway files the trail under this template.
  trail->_source = tapeTrailPrefab.Get();
  _tapeTrailBase = trail;
  _trailRenderer = trail->TrailRend();
  engine::Transform& t = trail->GetTransform();
  t.SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
  t.SetLocalScale(engine::Vector3::One());
  _trailPriority = rendPriority;
  engine::TrailRenderer* renderer = _trailRenderer.Get();
  const TapeColorData* colors = ColorData();
  if (renderer) renderer->sortingOrder = rendPriority;
  if (renderer && colors) {
    // The trail material tinted with the target colour.
    const engine::Color tint = colors->TargetColor();
    const engine::Color base = colors->TrailRendererMaterial();
    // Channels multiply, so a base of 0.5 and a tint of 0.8 give 0.4. The end colour keeps the
    // result but has zero alpha, fading the tail out.
    renderer->startColor = {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    renderer->endColor = {renderer->startColor.r, renderer->startColor.g, renderer->startColor.b,
                          0.0f};
  }
}

void TapeModel::PutAwayTrail() {
  if (TapeTrailBase* trail = _tapeTrailBase.Get()) trail->PutAway();
  ForgetTrail();
}

void TapeModel::StartRotate() {
  if (auto* r = rotator.Get()) r->Init();
}

void TapeModel::StartShake() {
  if (auto* r = animationRotator.Get()) r->Init();
}

engine::Color TapeModel::TapeMaterial() const {
  const TapeColorData* colors = ColorData();
  return colors ? colors->TapeMaterial() : engine::Color::White();
}

engine::Color TapeModel::TapeLineMaterial() const {
  const TapeColorData* colors = ColorData();
  return colors ? colors->LineRendererMaterial() : engine::Color::White();
}

void PinBase::OnTriggerEnter(engine::Collider& other) {
  auto* detector = other.GetGameObject().GetComponent<TapePinDetector>();
  // The detector stays inactive until the level's first touch, so earlier contacts add no level.
  if (!detector || !detector->IsActive) return;
  if (TapeBullet* roll = detector->tapeBullet.Get()) roll->IncreaseBulletLevel(1);
}

}  // namespace TolvekGame::InGame
