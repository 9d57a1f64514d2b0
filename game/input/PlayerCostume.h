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

namespace TolvekGame::Player {

class PlayerCostume : public engine::Component {
 public:
  engine::Handle<engine::GameObject> leftArm;
  engine::Handle<engine::GameObject> rightArm;
  engine::Handle<engine::GameObject> rotationTransform;  // rolls while running
  engine::Handle<engine::GameObject> gyroTransform;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("leftArm", leftArm);
    v("rightArm", rightArm);
    v("rotationTransform", rotationTransform);
    v("gyroTransform", gyroTransform);
  }

  void Initialize();
  void PlayShootAnim() {}

  void OnDisable() override;

 private:
  engine::ListenerId _shootListener;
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
