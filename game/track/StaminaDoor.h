#pragma once
// The stamina door: a gate showing a bullet level (left and middle the current level, right the
// next one, or "MAX") and a health gauge. Bullet damage times a difficulty factor drains the
// gauge, which regenerates towards full on its own; an empty gauge raises the level by one, up to
// the maximum, and refills from the per-level health table. The difficulty factor is 0 in this
// game and nothing raises it, so hits only play their effects and start the door's manual mover:
// the gauge stays full and the level never changes. Passing plays the door's effects and closes
// it; it gives the weapon nothing.
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/SerializedDictionary.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderFields.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Handle.h"
#include "engine/ui/WorldImage.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/presentation/CloseEffector.h"
#include "game/presentation/SfxData.h"
#include "game/track/BaseInteractable.h"

namespace TolvekCore::CoreMechanics {
class Mover;
}

namespace TolvekGame::InGame::Interactable::DoorSystem {

// Authored tuning of a harder stamina door; the game keeps it with the door and reads none of it.
class StaminaDoorDifficultyDecreaseCatalog : public engine::DataAsset {
 public:
  float afterMaxIncrease = 0.05f;
  engine::SerializedDictionary<int, float> damageIncreasePercent;
  std::vector<engine::Color> bulletColorList;
  std::shared_ptr<const engine::Texture> bulletBaseSprite;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("afterMaxIncrease", afterMaxIncrease);
    v("damageIncreasePercent", damageIncreasePercent);
    v("bulletColorList", bulletColorList);
    v("bulletBaseSprite", bulletBaseSprite);
  }
};

class StaminaDoor : public BaseInteractable {
 public:
  static constexpr int kMaxBulletLevel = 5;

  int bulletLevel = 0;
  std::vector<float> healthList;  // the gauge's size, by bullet level
  engine::Handle<engine::ui::WorldImage> mSlider;
  float sliderBackSpeed = 2.0f;  // regeneration rate
  engine::Handle<engine::MeshRenderer> doorItemRenderer;
  std::vector<std::shared_ptr<engine::Material>> doorItemMaterialList;  // by bullet level
  engine::Handle<engine::TextMesh> leftBulletLevelText;
  engine::Handle<engine::TextMesh> middleBulletLevelText;
  engine::Handle<engine::TextMesh> rightBulletLevelText;
  std::vector<engine::Handle<engine::ParticleBurst>> upgradeBulletParticleList;
  engine::Handle<engine::Animator> animator;
  engine::AssetRef<StaminaDoorDifficultyDecreaseCatalog> difficultyCatalog;
  engine::Handle<TolvekCore::Effects::CloseEffector> closeEffector;
  engine::Handle<engine::ParticleBurst> playerEnterParticle;
  engine::Handle<engine::ParticleBurst> bulletEnterParticle;
  engine::AssetRef<TolvekCore::Audio::SfxData> playerEnterSfxData;
  engine::AssetRef<TolvekCore::Audio::SfxData> bulletEnterSfxData;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("bulletLevel", bulletLevel);
    v("healthList", healthList);
    v("mSlider", mSlider);
    v("sliderBackSpeed", sliderBackSpeed);
    v("doorItemRenderer", doorItemRenderer);
    v("doorItemMaterialList", doorItemMaterialList);
    v("leftBulletLevelText", leftBulletLevelText);
    v("middleBulletLevelText", middleBulletLevelText);
    v("rightBulletLevelText", rightBulletLevelText);
    v("upgradeBulletParticleList", upgradeBulletParticleList);
    v("animator", animator);
    v("difficultyCatalog", difficultyCatalog);
    v("closeEffector", closeEffector);
    v("playerEnterParticle", playerEnterParticle);
    v("bulletEnterParticle", bulletEnterParticle);
    v("playerEnterSfxData", playerEnterSfxData);
    v("bulletEnterSfxData", bulletEnterSfxData);
  }

  void PlayerTriggerEnter(Player::PlayerManager& player) override;
  void BulletTriggerEnter(Bullet& bullet) override;

  // Left and middle: the level; right: the next level, or "MAX" at the maximum.
  void SetBulletLevels();
  // The item shows the material of its level (the list wraps around).
  void SyncBulletMaterial();
  // Refills the gauge from the health table; an overshoot below empty carries over.
  void ResetCurrentHealth();
  // One level up, to the maximum, with the level-up bursts below it.
  void IncreaseHealthIndex();
  // The factor of bullet damage that drains the gauge: 0 in this game.
  void SetDifficultyMultiplier() { _difficultyMultiplier = 0.0f; }

  int MaxBulletLevel() const { return _maxBulletLevel; }
  float CurrentHealth() const { return _currentHealth; }
  float MaxHealth() const { return _maxHealth; }
  bool HasFirstShot() const { return _hasFirstShot; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ChangeMaxCapacity(int maxCapacity);

  float _sliderHealth = 0.0f;
  float _currentHealth = 0.0f;
  float _maxHealth = 0.0f;
  engine::Handle<TolvekCore::CoreMechanics::Mover> _mover;
  bool _hasFirstShot = false;
  int _maxBulletLevel = kMaxBulletLevel;
  float _difficultyMultiplier = 0.0f;
  ReactiveSystem::Subscription _maxCapacity;
};

}  // namespace TolvekGame::InGame::Interactable::DoorSystem
