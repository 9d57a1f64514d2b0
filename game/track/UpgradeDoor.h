#pragma once
// The upgrade door: a gate on the road showing a signed number and the name of one weapon value.
// Each bullet that hits it moves the number up (a positive door) or down (a negative door), by
// one or by the bullet's damage, times the door's multiplier, rounded down, held at the limit if
// the door has one. Running through the door spends it and raises (or lowers) the named value by
// the number times doorPowerMultiplier for the rest of the level. A door may stand behind an
// obstacle: until the obstacle's last piece falls, hits only chip it away, the door shows its
// deactivated colours, and passing it gives nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/SerializedDictionary.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/presentation/SfxData.h"
#include "game/track/BaseInteractable.h"
#include "game/weapon/UpgradeType.h"

namespace TolvekCore::CoreMechanics {
class Mover;
}

namespace TolvekGame::InGame::Interactable::DoorSystem {

class UpgradeDoor;

// The door titles, by the weapon value a door changes.
class UpgradeDoorDescriptions : public engine::DataAsset {
 public:
  engine::SerializedDictionary<UpgradeType, std::string> descriptionDict;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("descriptionDict", descriptionDict);
  }

  // The title, or the empty string when the type has none.
  std::string GetDescription(UpgradeType type) const;
};

// A piece of the obstacle in front of a door; it falls away, knocked back off the road.
class DoorObstaclePiece : public engine::Component {
 public:
  engine::Vector3 impactPosition{0.0f, 0.0f, 0.1f};

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("impactPosition", impactPosition);
  }

  // Leaves its parent where it stands, becomes solid and dynamic, is knocked towards the player
  // with a random sideways part and a spin, and is destroyed 2 s later.
  void Fall();

  bool HasFallen() const { return _hasFallen; }
  engine::Vector3 ImpactVector() const { return _impactVector; }

  void Awake() override;

 private:
  engine::Handle<engine::RigidBody> _rigidbody;
  engine::Handle<engine::BoxCollider> _boxCollider;
  engine::Vector3 _impactVector;
  bool _hasFallen = false;
};

// The obstacle of a door: its pieces fall evenly over the door's obstacleHitCount hits, the last
// hit bringing down the last piece.
class DoorObstacleAdapter : public engine::Component {
 public:
  engine::Handle<UpgradeDoor> door;
  std::vector<engine::Handle<DoorObstaclePiece>> obstaclePieceList;
  engine::Handle<engine::GameObject> obstacleParent;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("door", door);
    v("obstaclePieceList", obstaclePieceList);
    v("obstacleParent", obstacleParent);
  }

  engine::GameObject* ObstacleParent() const { return obstacleParent.Get(); }

  // One bullet hit on the standing obstacle; true while pieces remain.
  bool PopObstacle();

  float CurrentHealth() const { return _currentHealth; }
  size_t RemainingPieces() const { return obstaclePieceList.size(); }

  void Start() override;

 private:
  void Prepare();

  bool _prepared = false;
  float _currentHealth = 0.0f;
  float _totalHealth = 0.0f;
  float _totalPieceCount = 0.0f;
  float _currentDemolishedCount = 0.0f;
};

class UpgradeDoor : public BaseInteractable {
 public:
  enum class DoorIncreaseType : int32_t {
    Positive = 0,  // hits raise the number
    Negative = 1,  // hits lower it
  };

  int doorStartValue = 0;
  float doorValueMultiplier = 1.0f;
  float doorPower = 0.0f;
  int rangeMin = 0;
  int rangeMax = 0;
  float minPowerMultiplier = 0.0f;
  float maxPowerMultiplier = 0.0f;
  bool isLimited = false;
  int maxDoorValue = 0;
  bool haveObstacle = false;
  float obstacleHitCount = 0.0f;
  engine::Handle<DoorObstacleAdapter> obstacleAdapter;
  DoorIncreaseType doorIncreaseType = DoorIncreaseType::Positive;
  BulletHitType bulletHitType = BulletHitType::HitCount;
  UpgradeType upgradeType = UpgradeType::BulletDamage;
  float doorPowerMultiplier = 1.0f;
  engine::AssetRef<UpgradeDoorDescriptions> upgradeDoorDescription;
  engine::Handle<engine::GameObject> doorPlaneParent;
  engine::Handle<engine::GameObject> doorBoardParent;
  engine::Handle<engine::GameObject> leftPoleParent;
  engine::Handle<engine::GameObject> rightPoleParent;
  engine::Handle<engine::MeshRenderer> doorPlaneMeshRenderer;
  engine::Handle<engine::MeshRenderer> doorBoardMeshRenderer;
  engine::Handle<engine::MeshRenderer> leftPoleMeshRenderer;
  engine::Handle<engine::MeshRenderer> rightPoleMeshRenderer;
  engine::Handle<engine::MeshRenderer> multiplierNotchMeshRenderer;
  std::shared_ptr<engine::Material> positiveMaterial;
  std::shared_ptr<engine::Material> negativeMaterial;
  std::shared_ptr<engine::Material> deactiveMaterial;
  std::shared_ptr<engine::Material> polePositiveMaterial;
  std::shared_ptr<engine::Material> poleNegativeMaterial;
  std::shared_ptr<engine::Material> poleDeactiveMaterial;
  engine::Handle<engine::TextMesh> doorValueText;
  engine::Handle<engine::TextMesh> doorTitleText;
  engine::Handle<engine::TextMesh> doorMultiplierText;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ParticleBurst> playerEnterParticle;
  engine::Handle<engine::ParticleBurst> bulletEnterParticle;
  engine::AssetRef<TolvekCore::Audio::SfxData> playerEnterSfxData;
  engine::AssetRef<TolvekCore::Audio::SfxData> bulletEnterSfxData;
  engine::AssetRef<TolvekCore::Audio::SfxData> obstacleBulletEnterSfxData;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("doorStartValue", doorStartValue);
    v("doorValueMultiplier", doorValueMultiplier);
    v("doorPower", doorPower);
    v("rangeMin", rangeMin);
    v("rangeMax", rangeMax);
    v("minPowerMultiplier", minPowerMultiplier);
    v("maxPowerMultiplier", maxPowerMultiplier);
    v("isLimited", isLimited);
    v("maxDoorValue", maxDoorValue);
    v("haveObstacle", haveObstacle);
    v("obstacleHitCount", obstacleHitCount);
    v("obstacleAdapter", obstacleAdapter);
    v("doorIncreaseType", doorIncreaseType);
    v("bulletHitType", bulletHitType);
    v("upgradeType", upgradeType);
    v("doorPowerMultiplier", doorPowerMultiplier);
    v("upgradeDoorDescription", upgradeDoorDescription);
    v("doorPlaneParent", doorPlaneParent);
    v("doorBoardParent", doorBoardParent);
    v("leftPoleParent", leftPoleParent);
    v("rightPoleParent", rightPoleParent);
    v("doorPlaneMeshRenderer", doorPlaneMeshRenderer);
    v("doorBoardMeshRenderer", doorBoardMeshRenderer);
    v("leftPoleMeshRenderer", leftPoleMeshRenderer);
    v("rightPoleMeshRenderer", rightPoleMeshRenderer);
    v("multiplierNotchMeshRenderer", multiplierNotchMeshRenderer);
    v("positiveMaterial", positiveMaterial);
    v("negativeMaterial", negativeMaterial);
    v("deactiveMaterial", deactiveMaterial);
    v("polePositiveMaterial", polePositiveMaterial);
    v("poleNegativeMaterial", poleNegativeMaterial);
    v("poleDeactiveMaterial", poleDeactiveMaterial);
    v("doorValueText", doorValueText);
    v("doorTitleText", doorTitleText);
    v("doorMultiplierText", doorMultiplierText);
    v("animator", animator);
    v("playerEnterParticle", playerEnterParticle);
    v("bulletEnterParticle", bulletEnterParticle);
    v("playerEnterSfxData", playerEnterSfxData);
    v("bulletEnterSfxData", bulletEnterSfxData);
    v("obstacleBulletEnterSfxData", obstacleBulletEnterSfxData);
  }

  // Raised when the player passes the door.
  engine::Event<> OnPlayerEnter;
  // Raised on the first hit that reaches the open door (which also starts a manual mover).
  engine::Event<UpgradeDoor&> OnFirstShot;

  float ObstacleHitCount() const { return obstacleHitCount; }
  bool HaveObstacle() const { return haveObstacle; }
  int CurrentDoorValue() const { return _currentDoorValue; }
  bool HasFirstShot() const { return _hasFirstShot; }

  void PlayerTriggerEnter(Player::PlayerManager& player) override;
  void BulletTriggerEnter(Bullet& bullet) override;
  void PlayerEnterEffects(Player::PlayerManager& player);
  void BulletEnterEffects(engine::Vector3 position);

  void ValidateDoorValue();
  void ValidateMaterials(int value);
  void ValidateDoorTitle();
  void ValidateMultiplierText();
  void UpdateDoorValueText(int value);
  void ValidateObstacle();
  // Authoring aids: the power multiplier from the power slider, and back.
  void ValidateDoorPowerMultiplier();
  void ValidateDoorPowerSlider();

  // The door's label for a value: "+5", "0", "-3".
  static std::string ValueLabel(int value);
  // The multiplier label: its shortest decimal form, "+" in front when positive.
  static std::string MultiplierLabel(float multiplier);

  void Awake() override;

 private:
  engine::Handle<TolvekCore::CoreMechanics::Mover> _mover;
  int _currentDoorValue = 0;
  bool _hasFirstShot = false;
};

// Two doors side by side of which only the first passed pays out: passing one spends the other
// and takes the pair away.
class DualUpgradeDoor : public engine::Component {
 public:
  engine::Handle<UpgradeDoor> upgradeDoorLeft;
  engine::Handle<UpgradeDoor> upgradeDoorRight;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("upgradeDoorLeft", upgradeDoorLeft);
    v("upgradeDoorRight", upgradeDoorRight);
  }

  bool HasFirstShot() const { return _hasFirstShot; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Passed(UpgradeDoor* other);
  void Unsubscribe();

  bool _hasFirstShot = false;
  engine::ListenerId _leftShot, _rightShot, _leftEnter, _rightEnter;
};

}  // namespace TolvekGame::InGame::Interactable::DoorSystem

template <>
struct engine::EnumNames<
    TolvekGame::InGame::Interactable::DoorSystem::UpgradeDoor::DoorIncreaseType> {
  using E = TolvekGame::InGame::Interactable::DoorSystem::UpgradeDoor::DoorIncreaseType;
  static constexpr EnumName<E> values[] = {{E::Positive, "Positive"}, {E::Negative, "Negative"}};
};
