/*
 * Runs a door whose health gauge stands for the way to its next bullet level. Of the gauge's
 * values a bullet touches only the health; Update regenerates that health, moves the shown gauge
 * after it, and raises the level if the shown gauge, not the health, reaches empty. Awake caps the
 * level before it reads the health table and writes the labels, as both depend on it. A message
 * can change the maximum level while the door stands.
 */
#include "game/track/StaminaDoor.h"

#include <algorithm>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/messages/DoorMessages.h"
#include "game/input/PlayerManager.h"
#include "game/motion/Mathc.h"
#include "game/motion/Mover.h"
#include "game/track/TrackEffects.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {

using ReactiveSystem::ReactiveMessageHelper;
using TolvekCore::CoreMechanics::InitType;
using TolvekCore::CoreMechanics::Mover;
using TolvekCore::Helpers::Mathc;

namespace {

// How fast the shown gauge follows the health, a share of the gap a second.
constexpr float kSliderFollowSpeed = 5.0f;

void SetText(const engine::Handle<engine::TextMesh>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void StaminaDoor::Awake() {
  _mover = GetGameObject().GetComponent<Mover>();
  BaseInteractable::Awake();
  _maxBulletLevel = kMaxBulletLevel;
  bulletLevel = std::min(bulletLevel, _maxBulletLevel);
  ResetCurrentHealth();
  SetBulletLevels();
  SyncBulletMaterial();
  SetDifficultyMultiplier();
  _maxCapacity = ReactiveMessageHelper::ClearOnLevelChanged(
      ReactiveMessageHelper::OnEvent<ChangeStaminaDoorMaxCapacity>().Subscribe(
          [this](const ChangeStaminaDoorMaxCapacity& message) {
            ChangeMaxCapacity(message.MaxCapacity);
          }));
}

void StaminaDoor::OnDestroy() {
  // The message handler captures this door, so it must be unsubscribed before the door is gone.
  _maxCapacity.Dispose();
  BaseInteractable::OnDestroy();
}

void StaminaDoor::SetBulletLevels() {
  const std::string level = std::to_string(bulletLevel);
  SetText(leftBulletLevelText, level);
  SetText(middleBulletLevelText, level);
  SetText(rightBulletLevelText,
          bulletLevel >= _maxBulletLevel ? "MAX" : std::to_string(bulletLevel + 1));
}

void StaminaDoor::SyncBulletMaterial() {
  engine::MeshRenderer* item = doorItemRenderer.Get();
  if (!item || doorItemMaterialList.empty()) return;
  const int count = static_cast<int>(doorItemMaterialList.size());
  // The double remainder keeps the index in range for negative levels too: with 3 materials, level
  // 5 gives 2, and level -1 gives -1 + 3 = 2.
  const int index = ((bulletLevel % count) + count) % count;
  if (const auto& material = doorItemMaterialList[static_cast<size_t>(index)]) {
    item->SetSharedMaterial(material);
  }
}

void StaminaDoor::ResetCurrentHealth() {
  // A door authored without a health table has no gauge to drain: it stays full.
  const int last = static_cast<int>(healthList.size()) - 1;
  // A level past the table's end uses the last entry. Health at or below zero is then added to the
  // new maximum, so an overshoot of 3 on a maximum of 10 leaves 7; health above zero is simply
  // filled up.
  _maxHealth = last < 0 ? 0.0f : healthList[static_cast<size_t>(std::clamp(bulletLevel, 0, last))];
  _currentHealth = _currentHealth <= 0.0f ? _maxHealth + _currentHealth : _maxHealth;
  _sliderHealth = _currentHealth;
}

void StaminaDoor::IncreaseHealthIndex() {
  bulletLevel = std::min(bulletLevel + 1, _maxBulletLevel);
  SetBulletLevels();
  if (bulletLevel >= _maxBulletLevel) return;
  for (const engine::Handle<engine::ParticleBurst>& handle : upgradeBulletParticleList) {
    if (engine::ParticleBurst* burst = handle.Get()) {
      burst->Stop(true);
      burst->Play();
    }
  }
}

void StaminaDoor::Update() {
  // Each step closes a share of the remaining gap: a 0.02 s frame at follow speed 5 closes a tenth
  // of it. The clamp stops a long frame from overshooting; at that speed a frame of 0.2 s or more
  // closes the gap whole.
  const float frameTime = engine::Time::DeltaTime();
  _currentHealth +=
      (_maxHealth - _currentHealth) * engine::Mathf::Clamp01(frameTime * sliderBackSpeed);
  _sliderHealth +=
      (_currentHealth - _sliderHealth) * engine::Mathf::Clamp01(frameTime * kSliderFollowSpeed);
  // 0 when full, 1 when empty; a gauge of no size reads full rather than dividing by zero.
  float empty = _maxHealth > 0.0f
                    ? static_cast<float>(Mathc::Map(_sliderHealth, _maxHealth, 0.0, 0.0, 1.0))
                    : 0.0f;
  if (empty >= 1.0f) {
    // Below the maximum level the refill moves the shown gauge as well, so the next frame starts
    // from the new level's health, while the bar still shows empty for this one. At the maximum
    // the refill is skipped and the health comes back by regeneration alone.
    IncreaseHealthIndex();
    SyncBulletMaterial();
    if (bulletLevel < _maxBulletLevel) ResetCurrentHealth();
    empty = 1.0f;
  }
  if (engine::ui::WorldImage* gauge = mSlider.Get()) gauge->SetFillAmount(empty);
}

void StaminaDoor::BulletTriggerEnter(Bullet& bullet) {
  if (!_hasFirstShot) {
    _hasFirstShot = true;
    if (Mover* mover = _mover.Get(); mover && mover->InitType() == InitType::Manually) {
      mover->Init();
    }
  }
  PlayIfSet(bulletEnterSfxData);
  PlayAt(bulletEnterParticle.Get(), bullet.GetTransform().Position());
  if (engine::Animator* boing = animator.Get()) boing->CrossFade("UpgradeDoorBoing", 0.0f);
  _currentHealth -= bullet.Damage() * _difficultyMultiplier;
}

void StaminaDoor::ChangeMaxCapacity(int maxCapacity) {
  // Lowering the maximum to 3 pulls a level of 4 down to 3 and turns the right label to MAX;
  // raising it leaves the level as it is.
  _maxBulletLevel = maxCapacity;
  bulletLevel = std::min(bulletLevel, _maxBulletLevel);
  SetBulletLevels();
}

void StaminaDoor::PlayerTriggerEnter(Player::PlayerManager& player) {
  PlayIfSet(playerEnterSfxData);
  ResetAudioPitch();
  PlayOnPlayer(playerEnterParticle.Get(), player);
  RemoveAllListener();
  if (TolvekCore::Effects::CloseEffector* close = closeEffector.Get()) close->Play();
}

}  // namespace TolvekGame::InGame::Interactable::DoorSystem
