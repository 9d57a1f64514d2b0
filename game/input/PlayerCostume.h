#pragma once
// The player's visible model: a costume template made from PlayerData by the costume controller.
// Initialising it hands its arms to the player's arm parents and its rolling part to the runner;
// the guns at its mount points are the weapon module's.
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/weapon/GunController.h"
#include "game/weapon/GunPointsController.h"
#include "game/weapon/GunSettings.h"

namespace TolvekGame::Player {

class PlayerCostume : public engine::Component {
 public:
  engine::Handle<engine::GameObject> leftArm;
  engine::Handle<engine::GameObject> rightArm;
  engine::Handle<engine::GameObject> rotationTransform;  // rolls while running
  engine::Handle<engine::GameObject> gyroTransform;
  engine::Handle<InGame::GunPointsController> gunPointsController;
  engine::TemplateRef<InGame::GunController> gunControllerBlueprint;
  engine::AssetRef<InGame::GunSettings> gunSettingsBlueprint;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("leftArm", leftArm);
    v("rightArm", rightArm);
    v("rotationTransform", rotationTransform);
    v("gyroTransform", gyroTransform);
    v("gunPointsController", gunPointsController);
    v("gunControllerBlueprint", gunControllerBlueprint);
    v("gunSettingsBlueprint", gunSettingsBlueprint);
  }

  using Guns = std::vector<engine::Handle<InGame::GunController>>;

  // Hands the arms and the rolling part over, and builds one gun at each one-gun point; the guns
  // do not fire until a game state shows them.
  void Initialize();
  // A gun-count door: the guns are rebuilt for the new count (never fewer than 1), carrying over
  // the first gun's in-level bonuses, its counters and its magazine's roll levels, and fire at
  // once.
  void ReInitWeapons(int gunCount);
  int CurrentGunCount() const { return _currentGunCount; }
  const Guns& GunControllers() const { return _gunControllers; }
  void PlayShootAnim() {}

  void OnDisable() override;

 private:
  // A gun with its own copy of the settings at `point`; null without a template.
  InGame::GunController* CreateGun(engine::GameObject& point);

  engine::ListenerId _shootListener;
  Guns _gunControllers;
  int _currentGunCount = 1;
};

class PlayerData : public engine::DataAsset {
 public:
  engine::TemplateRef<PlayerCostume> DefaultCostumeObject;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("DefaultCostumeObject", DefaultCostumeObject);
  }
};

// Makes the costume of PlayerData under targetParent before its first tick.
class PlayerCostumeController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> targetParent;
  engine::AssetRef<PlayerData> playerData;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("targetParent", targetParent);
    v("playerData", playerData);
  }

  // Destroys the current costume, if any, and makes a new one at the parent's origin.
  PlayerCostume* CreateCurrentCostume(const engine::TemplateRef<PlayerCostume>& blueprint);
  void ChangedCostume(PlayerCostume* costumeObject);
  PlayerCostume* CurrentCostume() const { return _currentCostume.Get(); }

  void Start() override;

 private:
  engine::Handle<PlayerCostume> _currentCostume;
};

}  // namespace TolvekGame::Player
