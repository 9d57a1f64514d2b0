#pragma once
// The star upgrade door: a door that pays out in steps. It carries a row of stars; bullets fill
// a gauge, each full gauge lights the next star, and running through the door raises the named
// weapon value by the sum of the lit stars' values. Once every star is lit, hits change nothing.
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WorldImage.h"
#include "game/presentation/SfxData.h"
#include "game/track/BaseInteractable.h"
#include "game/track/UpgradeDoor.h"
#include "game/weapon/UpgradeType.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {

// The gauge amount each star needs and the value it adds, by star position.
class StarValueCatalogue : public engine::DataAsset {
 public:
  std::vector<float> fillValueLimit;
  std::vector<float> upgradeValue;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("fillValueLimit", fillValueLimit);
    v("upgradeValue", upgradeValue);
  }

  const std::vector<float>& FillValueLimit() const { return fillValueLimit; }
  const std::vector<float>& UpgradeValue() const { return upgradeValue; }
};

// One star of a door's row.
class DoorStar : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ParticleBurst> activateParticle;
  engine::Handle<engine::MeshRenderer> moldRenderer;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("animator", animator);
    v("activateParticle", activateParticle);
    v("moldRenderer", moldRenderer);
  }

  // Raised as the star lights: its group's handler first, then the door's.
  engine::CallbackList<DoorStar&> OnStarActivated;

  bool IsFilled = false;
  float FillValueLimit = 0.0f;
  float UpgradeValue = 0.0f;
  engine::Handle<DoorStar> ConnectedStar;

  void ActivateStar();
  void FireOnStarActivated();
  void UpdateMoldMaterial(const std::shared_ptr<engine::Material>& material);
};

// A row of stars, filled in order.
class DoorStarGroup : public engine::Component {
 public:
  std::vector<engine::Handle<DoorStar>> doorStarList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("doorStarList", doorStarList);
  }

  int StarCount() const { return _starCount; }
  DoorStar* CurrentDoorStar() const { return _currentDoorStar.Get(); }

  // Gives each star its limit and value from the catalogue and its mould the material, and
  // chains the stars so that lighting one makes the next current (the last stays current).
  void Init(const StarValueCatalogue& values, const std::shared_ptr<engine::Material>& material);
  // Lights the first starCount stars, as far as there are.
  void ActivateStarts(int starCount);
  void SetMaterial(const std::shared_ptr<engine::Material>& material);

  void OnDestroy() override;

 private:
  int _starCount = 0;
  engine::Handle<DoorStar> _currentDoorStar;
  std::vector<engine::ListenerId> _chainListeners;
};

// The star rows a door can be built with.
class DoorStarGroupCatalogue : public engine::DataAsset {
 public:
  std::vector<engine::TemplateRef<DoorStarGroup>> doorStarGroupList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("doorStarGroupList", doorStarGroupList);
  }

  // The first row with exactly starCount stars; if none, the last row (null if the list is empty).
  const engine::TemplateRef<DoorStarGroup>* GetStarGroup(int starCount) const;
};

class StarUpgradeDoor : public BaseInteractable {
 public:
  BulletHitType bulletHitType = BulletHitType::HitCount;
  UpgradeType upgradeType = UpgradeType::BulletDamage;
  bool overrideFilledStar = false;
  int overrideFilledStarCount = 0;
  std::shared_ptr<engine::Material> starMoldMaterial;
  engine::AssetRef<DoorStarGroupCatalogue> doorStarGroupCatalogue;
  engine::AssetRef<StarValueCatalogue> starValueCatalogue;
  engine::Handle<engine::GameObject> starGroupParent;
  engine::AssetRef<UpgradeDoorDescriptions> upgradeDoorDescription;
  engine::Handle<engine::TextMesh> doorTitleText;
  engine::Handle<engine::ui::WorldImage> fillImage;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ParticleBurst> playerEnterParticle;
  engine::Handle<engine::ParticleBurst> bulletEnterParticle;
  engine::AssetRef<TolvekCore::Audio::SfxData> playerEnterSfxData;
  engine::AssetRef<TolvekCore::Audio::SfxData> bulletEnterSfxData;
  engine::AssetRef<TolvekCore::Audio::SfxData> starActivatedSfxData;
  bool stopMoverOnShot = false;  // kept for authored scenes; the door does not read it

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("bulletHitType", bulletHitType);
    v("upgradeType", upgradeType);
    v("overrideFilledStar", overrideFilledStar);
    v("overrideFilledStarCount", overrideFilledStarCount);
    v("starMoldMaterial", starMoldMaterial);
    v("doorStarGroupCatalogue", doorStarGroupCatalogue);
    v("starValueCatalogue", starValueCatalogue);
    v("starGroupParent", starGroupParent);
    v("upgradeDoorDescription", upgradeDoorDescription);
    v("doorTitleText", doorTitleText);
    v("fillImage", fillImage);
    v("animator", animator);
    v("playerEnterParticle", playerEnterParticle);
    v("bulletEnterParticle", bulletEnterParticle);
    v("playerEnterSfxData", playerEnterSfxData);
    v("bulletEnterSfxData", bulletEnterSfxData);
    v("starActivatedSfxData", starActivatedSfxData);
    v("stopMoverOnShot", stopMoverOnShot);
  }

  // Raised for each star lit by the door's gauge, after the door has counted it.
  engine::Event<DoorStar&> OnStarActivated;
  // Raised on the first hit.
  engine::Event<StarUpgradeDoor&> OnFirstShot;

  DoorStarGroup* CurrentDoorStarGroup() const { return _currentDoorStarGroup.Get(); }
  int FilledStarCount() const { return _filledStarCount; }
  float TotalStarUpgradeValue() const { return _totalStarUpgradeValue; }
  float Gauge() const;
  bool HasFirstShot() const { return _hasFirstShot; }

  void InstantiateStars();
  void StarActivated(DoorStar& star);
  void UpdateDoorTitle();
  void PlayerTriggerEnter(Player::PlayerManager& player) override;
  void BulletTriggerEnter(Bullet& bullet) override;
  void PlayerEnterEffects(Player::PlayerManager& player);
  void BulletEnterEffects(engine::Vector3 position);

  // The title for a value: "+3 DAMAGE", "0 DAMAGE".
  static std::string TitleLabel(float value, const std::string& title);

  void Awake() override;
  void OnDestroy() override;

 private:
  bool AllStarsLit() const;
  void SetGauge(float amount);
  void FillTo(float start);
  void StarFilled();

  engine::Handle<DoorStarGroup> _currentDoorStarGroup;
  std::vector<std::pair<engine::Handle<DoorStar>, engine::ListenerId>> _starListeners;
  float _totalStarUpgradeValue = 0.0f;
  float _nextTotalStarUpgradeValue = 0.0f;
  int _filledStarCount = 0;
  engine::Tween _fillTween;
  float _totalFillValue = 0.0f;
  float _gauge = 0.0f;
  bool _hasFirstShot = false;
};

}  // namespace TolvekGame::InGame::Interactable::DoorSystem
