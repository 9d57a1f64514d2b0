/*
 * Runs a door whose stars are lit by bullets and whose lit stars decide what the player gains by
 * passing. A hit adds a fraction to the fill target, a tween draws the gauge towards it, and a
 * full gauge lights the current star. That star's event moves the row on to the next star and lets
 * the door add up its value and renew its title. Passing hands over the sum and destroys the door.
 */
#include "game/track/StarUpgradeDoor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/input/PlayerManager.h"
#include "game/motion/Mathc.h"
#include "game/track/TrackEffects.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {

using TolvekCore::Helpers::Mathc;

namespace {

// A gauge summed from per-hit fractions can land a hair under 1 (twelve twelfths): that is full.
constexpr float kFullGauge = 1.0f - 1e-5f;
constexpr float kFillSeconds = 0.25f;

}  // namespace

// --- Star ---------------------------------------------------------------------------------------

void DoorStar::ActivateStar() {
  if (engine::ParticleBurst* effect = activateParticle.Get()) effect->Play();
  if (engine::Animator* star = animator.Get()) star->CrossFade("Activate", 0.0f);
  FireOnStarActivated();
}

void DoorStar::FireOnStarActivated() {
  // Listeners run while IsFilled is still false, so a handler must take the call itself as the
  // sign that the star is lit.
  OnStarActivated.Invoke(*this);
  IsFilled = true;
}

void DoorStar::UpdateMoldMaterial(const std::shared_ptr<engine::Material>& material) {
  if (engine::MeshRenderer* mold = moldRenderer.Get()) mold->SetSharedMaterial(material);
}

// --- Row ----------------------------------------------------------------------------------------

void DoorStarGroup::Init(const StarValueCatalogue& values,
                         const std::shared_ptr<engine::Material>& material) {
  SetMaterial(material);
  _starCount = static_cast<int>(doorStarList.size());
  _currentDoorStar = doorStarList.empty() ? engine::Handle<DoorStar>{} : doorStarList.front();
  for (size_t i = 0; i < doorStarList.size(); ++i) {
    DoorStar* star = doorStarList[i].Get();
    if (!star) continue;
    if (i < values.fillValueLimit.size()) star->FillValueLimit = values.fillValueLimit[i];
    if (i < values.upgradeValue.size()) star->UpgradeValue = values.upgradeValue[i];
    // A star with a neighbour after it hands over to that neighbour when it lights. The last one
    // gets no such listener and stays current once lit, so IsFilled is needed to tell a finished
    // row.
    if (i + 1 < doorStarList.size()) {
      star->ConnectedStar = doorStarList[i + 1];
      _chainListeners.push_back(star->OnStarActivated.Add(
          [this](DoorStar& lit) { _currentDoorStar = lit.ConnectedStar; }));
    }
  }
}

void DoorStarGroup::ActivateStarts(int starCount) {
  const int count = std::min(starCount, static_cast<int>(doorStarList.size()));
  for (int i = 0; i < count; ++i) {
    if (DoorStar* star = doorStarList[static_cast<size_t>(i)].Get()) star->ActivateStar();
  }
}

void DoorStarGroup::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  for (const engine::Handle<DoorStar>& star : doorStarList) {
    if (DoorStar* s = star.Get()) s->UpdateMoldMaterial(material);
  }
}

void DoorStarGroup::OnDestroy() {
  size_t next = 0;
  for (size_t i = 0; i + 1 < doorStarList.size() && next < _chainListeners.size(); ++i) {
    if (DoorStar* star = doorStarList[i].Get()) star->OnStarActivated.Remove(_chainListeners[next]);
    // Steps on even if the star has gone since Init, as its listener still holds a slot; otherwise
    // the later stars would be paired with the wrong listeners.
    ++next;
  }
  _chainListeners.clear();
}

namespace {

// The length of the star list authored on a row template's root, without building the row.
int AuthoredStarCount(const engine::Template& row) {
  const engine::Json& components = row.Root().value("components", engine::Json::array());
  for (const engine::Json& component : components) {
    // The first component of this type decides, and a missing list, or one that is not an array,
    // reads as 0 stars.
    if (component.value("type", "") != "DoorStarGroup") continue;
    const auto stars = component.find("doorStarList");
    return stars != component.end() && stars->is_array() ? static_cast<int>(stars->size()) : 0;
  }
  return 0;
}

}  // namespace

const engine::TemplateRef<DoorStarGroup>* DoorStarGroupCatalogue::GetStarGroup(
    int starCount) const {
  if (doorStarGroupList.empty()) return nullptr;
  for (const engine::TemplateRef<DoorStarGroup>& group : doorStarGroupList) {
    if (group && AuthoredStarCount(*group.Get()) == starCount) return &group;
  }
  // No row has that length, so the last in the catalogue stands in; only an empty catalogue gives
  // null.
  return &doorStarGroupList.back();
}

// --- Door ---------------------------------------------------------------------------------------

void StarUpgradeDoor::Awake() {
  BaseInteractable::Awake();
  SetGauge(0.0f);
  InstantiateStars();
  UpdateDoorTitle();
}

void StarUpgradeDoor::OnDestroy() {
  // The tween's callback writes to this door, so it is stopped before the rest is torn down.
  _fillTween.Kill();
  for (auto& [star, listener] : _starListeners) {
    if (DoorStar* s = star.Get()) s->OnStarActivated.Remove(listener);
  }
  _starListeners.clear();
  BaseInteractable::OnDestroy();
}

void StarUpgradeDoor::InstantiateStars() {
  const engine::TemplateRef<DoorStarGroup>* row =
      doorStarGroupCatalogue ? doorStarGroupCatalogue->GetStarGroup(1) : nullptr;
  engine::GameObject* parent = starGroupParent.Get();
  DoorStarGroup* group =
      row ? row->Instantiate(parent ? &parent->GetTransform() : &GetTransform()) : nullptr;
  _currentDoorStarGroup = group;
  if (!group) return;
  if (starValueCatalogue) group->Init(*starValueCatalogue, starMoldMaterial);
  // Runs after Init, whose listeners move the current star on, and before the door's own listeners
  // exist. Otherwise StarActivated would count the prefilled stars and the loop below would count
  // them again.
  if (overrideFilledStar) group->ActivateStarts(overrideFilledStarCount);

  for (const engine::Handle<DoorStar>& handle : group->doorStarList) {
    DoorStar* star = handle.Get();
    if (!star) continue;
    _starListeners.emplace_back(handle,
                                star->OnStarActivated.Add(this, &StarUpgradeDoor::StarActivated));
    if (star->IsFilled) {
      _filledStarCount += 1;
      _totalStarUpgradeValue += star->UpgradeValue;
    }
  }

  // The title shows what the door would give once the next star lights; a door lit to the end
  // has no next star and shows what its pass gives.
  _nextTotalStarUpgradeValue += _totalStarUpgradeValue;
  if (DoorStar* current = group->CurrentDoorStar(); current && !current->IsFilled) {
    _nextTotalStarUpgradeValue += current->UpgradeValue;
  }
}

std::string StarUpgradeDoor::TitleLabel(float value, const std::string& title) {
  // Rounds down, so 2.7 shows as +2 and -0.5 as -1; zero carries no sign.
  const int shown = static_cast<int>(std::floor(value));
  return (shown > 0 ? "+" : "") + std::to_string(shown) + " " + title;
}

void StarUpgradeDoor::UpdateDoorTitle() {
  if (engine::TextMesh* label = doorTitleText.Get()) {
    const std::string title =
        upgradeDoorDescription ? upgradeDoorDescription->GetDescription(upgradeType) : "";
    label->text = TitleLabel(_nextTotalStarUpgradeValue, title);
  }
}

void StarUpgradeDoor::StarActivated(DoorStar& star) {
  _filledStarCount += 1;
  _totalStarUpgradeValue += star.UpgradeValue;
  // The promise becomes the sum earned. In a row of one star the number stays the same, as that
  // star was already in the promise.
  _nextTotalStarUpgradeValue = _totalStarUpgradeValue;
  UpdateDoorTitle();
  OnStarActivated.Invoke(star);
}

bool StarUpgradeDoor::AllStarsLit() const {
  DoorStarGroup* group = _currentDoorStarGroup.Get();
  // A door without a row counts as lit, which makes BulletTriggerEnter return before it uses the
  // row handle.
  return !group || _filledStarCount >= group->StarCount();
}

float StarUpgradeDoor::Gauge() const {
  return _gauge;
}

void StarUpgradeDoor::SetGauge(float amount) {
  _gauge = amount;
  if (engine::ui::WorldImage* image = fillImage.Get()) image->SetFillAmount(amount);
}

void StarUpgradeDoor::BulletEnterEffects(engine::Vector3 position) {
  PlayIfSet(bulletEnterSfxData);
  if (engine::Animator* boing = animator.Get()) boing->CrossFade("UpgradeDoorBoing", 0.0f);
  PlayAt(bulletEnterParticle.Get(), position);
}

void StarUpgradeDoor::BulletTriggerEnter(Bullet& bullet) {
  if (!_hasFirstShot) {
    _hasFirstShot = true;
    OnFirstShot.Invoke(*this);
  }
  if (AllStarsLit()) return;
  BulletEnterEffects(bullet.GetTransform().Position());

  const float amount = bulletHitType == BulletHitType::BulletDamage ? bullet.Damage() : 1.0f;
  DoorStar* current = _currentDoorStarGroup->CurrentDoorStar();
  if (!current) return;
  // One hit adds at most one full gauge: with a limit of 12, a hit of 1 adds 1/12 and a hit of 30
  // adds 1. The target may pass 1, as from 0.9 to 1.4; the gauge then counts as full partway
  // through the tween.
  _totalFillValue +=
      static_cast<float>(Mathc::ClampedMap(amount, 0.0, current->FillValueLimit, 0.0, 1.0));
  FillTo(_gauge);
}

void StarUpgradeDoor::FillTo(float start) {
  // A new hit replaces the running tween and starts from the gauge as shown, so the bar moves on
  // without a jump: from 0.25 to a target of 0.5 it stands at 0.375 when v is 0.5.
  _fillTween.Kill();
  _fillTween = engine::Tweens().To(*this, 0.0f, 1.0f, kFillSeconds, [this, start](float v) {
    // The last step lands on the target itself, not on a sum a rounding short of it.
    SetGauge(v >= 1.0f ? _totalFillValue
                       : start + std::clamp(v, 0.0f, 1.0f) * (_totalFillValue - start));
    if (_gauge >= kFullGauge) StarFilled();  // kills this tween: nothing may follow it here
  });
}

void StarUpgradeDoor::StarFilled() {
  // Stopped first, so that no later step writes the old fill over the reset below.
  _fillTween.Kill();
  // Lighting the star reaches StarActivated through its event and raises the lit count.
  // AllStarsLit below reads that count, so this must come before it.
  if (DoorStar* current = _currentDoorStarGroup->CurrentDoorStar()) current->ActivateStar();
  // The surplus beyond the star is dropped; a door lit to the end keeps a full gauge.
  _totalFillValue = AllStarsLit() ? 1.0f : 0.0f;
  SetGauge(_totalFillValue);
  PlayIfSet(starActivatedSfxData);
}

void StarUpgradeDoor::PlayerEnterEffects(Player::PlayerManager& player) {
  ResetAudioPitch();
  // With no star lit the pass plays no sound or burst, though the pitch is reset either way.
  if (_filledStarCount <= 0) return;
  PlayIfSet(playerEnterSfxData);
  // The effect goes with the player: the door is about to go.
  PlayOnPlayer(playerEnterParticle.Get(), player);
}

void StarUpgradeDoor::PlayerTriggerEnter(Player::PlayerManager& player) {
  PlayerEnterEffects(player);
  // Only lit stars count: a gauge at 0.9 adds nothing for the star it was filling.
  player.UpgradeInGameValues(upgradeType, _totalStarUpgradeValue);
  RemoveAllListener();
  GetWorld().Destroy(&GetGameObject());
}

}  // namespace TolvekGame::InGame::Interactable::DoorSystem
