/*
 * Handles hits on a road door, its obstacle and the passing of single or paired doors. A hit goes
 * to BulletTriggerEnter, which hands it to the adapter's PopObstacle while haveObstacle is set and
 * otherwise changes the current value, its label and, on a change of sign, the colours.
 * PlayerTriggerEnter ends the door: it raises OnPlayerEnter, through which a pair spends its other
 * door, and pays out the current value unless the obstacle still stands. Awake copies the authored
 * start value into the running one, and hits change only the latter.
 */
#include "game/track/UpgradeDoor.h"

#include <cmath>

#include "engine/core/ShortestDecimal.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "game/input/PlayerManager.h"
#include "game/motion/Mathc.h"
#include "game/motion/Mover.h"
#include "game/track/TrackEffects.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame::Interactable::DoorSystem {

using TolvekCore::CoreMechanics::InitType;
using TolvekCore::CoreMechanics::Mover;
using TolvekCore::Helpers::Mathc;

namespace {

void SetMaterial(const engine::Handle<engine::MeshRenderer>& renderer,
                 const std::shared_ptr<engine::Material>& material) {
  // An unset material leaves the renderer with the one it has.
  if (renderer && material) renderer->SetSharedMaterial(material);
}

void SetText(const engine::Handle<engine::TextMesh>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

// --- Descriptions -------------------------------------------------------------------------------

std::string UpgradeDoorDescriptions::GetDescription(UpgradeType type) const {
  std::string title;
  if (descriptionDict.TryGetValue(type, title)) return title;
  return {};
}

// --- Door ---------------------------------------------------------------------------------------

void UpgradeDoor::Awake() {
  _mover = GetGameObject().GetComponent<Mover>();
  BaseInteractable::Awake();
  _currentDoorValue = doorStartValue;
  ValidateMaterials(doorStartValue);
  UpdateDoorValueText(doorStartValue);
  ValidateDoorTitle();
  ValidateMultiplierText();
  ValidateObstacle();
}

std::string UpgradeDoor::ValueLabel(int value) {
  // Only the plus sign has to be added, since to_string writes the minus itself; zero stays bare.
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string UpgradeDoor::MultiplierLabel(float multiplier) {
  const std::string text = engine::ShortestDecimal(multiplier);
  return multiplier > 0.0f ? "+" + text : text;
}

void UpgradeDoor::ValidateMaterials(int value) {
  // The obstacle outranks the sign of the value, and zero counts as positive. The notch, the board
  // and both poles share one material; only the plane has its own.
  const std::shared_ptr<engine::Material>* plane = &positiveMaterial;
  const std::shared_ptr<engine::Material>* pole = &polePositiveMaterial;
  if (haveObstacle) {
    plane = &deactiveMaterial;
    pole = &poleDeactiveMaterial;
  } else if (value < 0) {
    plane = &negativeMaterial;
    pole = &poleNegativeMaterial;
  }
  SetMaterial(doorPlaneMeshRenderer, *plane);
  SetMaterial(multiplierNotchMeshRenderer, *pole);
  SetMaterial(doorBoardMeshRenderer, *pole);
  SetMaterial(leftPoleMeshRenderer, *pole);
  SetMaterial(rightPoleMeshRenderer, *pole);
}

void UpgradeDoor::UpdateDoorValueText(int value) {
  SetText(doorValueText, ValueLabel(value));
}

void UpgradeDoor::ValidateMultiplierText() {
  SetText(doorMultiplierText, MultiplierLabel(doorValueMultiplier));
}

void UpgradeDoor::ValidateDoorTitle() {
  SetText(doorTitleText,
          upgradeDoorDescription ? upgradeDoorDescription->GetDescription(upgradeType) : "");
}

void UpgradeDoor::ValidateObstacle() {
  if (DoorObstacleAdapter* adapter = obstacleAdapter.Get()) {
    if (engine::GameObject* parent = adapter->ObstacleParent()) parent->SetActive(haveObstacle);
  }
}

void UpgradeDoor::ValidateDoorValue() {
  ValidateMaterials(doorStartValue);
  UpdateDoorValueText(doorStartValue);
}

void UpgradeDoor::ValidateDoorPowerMultiplier() {
  // Maps the slider's range onto the multiplier's: with ranges 0 to 10 and 1 to 3, a power of 5
  // gives 2. ValidateDoorPowerSlider is the same map with the ranges swapped.
  doorPowerMultiplier = static_cast<float>(
      Mathc::ClampedMap(doorPower, rangeMin, rangeMax, minPowerMultiplier, maxPowerMultiplier));
}

void UpgradeDoor::ValidateDoorPowerSlider() {
  doorPower = static_cast<float>(Mathc::ClampedMap(doorPowerMultiplier, minPowerMultiplier,
                                                   maxPowerMultiplier, rangeMin, rangeMax));
}

void UpgradeDoor::BulletEnterEffects(engine::Vector3 position) {
  // Reads haveObstacle as it was before the hit is counted, so the hit that clears the obstacle
  // still makes the obstacle's sound.
  PlayIfSet(haveObstacle ? obstacleBulletEnterSfxData : bulletEnterSfxData);
  PlayAt(bulletEnterParticle.Get(), position);
  if (engine::Animator* boing = animator.Get()) boing->CrossFade("UpgradeDoorBoing", 0.0f);
}

void UpgradeDoor::BulletTriggerEnter(Bullet& bullet) {
  BulletEnterEffects(bullet.GetTransform().Position());

  if (haveObstacle) {
    DoorObstacleAdapter* adapter = obstacleAdapter.Get();
    // A missing adapter counts as a cleared obstacle, so the first hit opens the door. The
    // clearing hit only restores the colours; the value starts to change with the next one.
    haveObstacle = adapter && adapter->PopObstacle();
    if (!haveObstacle) ValidateMaterials(_currentDoorValue);
    return;
  }

  if (!_hasFirstShot) {
    // Set before the event is raised, so the mover start and OnFirstShot happen once per door.
    _hasFirstShot = true;
    if (Mover* mover = _mover.Get(); mover && mover->InitType() == InitType::Manually) {
      mover->Init();
    }
    OnFirstShot.Invoke(*this);
  }

  // The door type alone sets the direction, as the multiplier's own sign is dropped by fabs. Floor
  // rounds towards the lower number on both sides of zero: with a multiplier of 1.5, a raising hit
  // takes 4 to 5.5 and so 5, while a lowering hit takes -3 to -4.5 and so -5. The result is stored
  // as an int, so no fraction carries over to the next hit.
  float step = doorIncreaseType == DoorIncreaseType::Negative ? -1.0f : 1.0f;
  if (bulletHitType == BulletHitType::BulletDamage) step *= bullet.Damage();
  int value = static_cast<int>(
      std::floor(step * std::fabs(doorValueMultiplier) + static_cast<float>(_currentDoorValue)));

  if (isLimited) {
    // For a negative door the limit is a floor.
    const bool pastLimit = doorIncreaseType == DoorIncreaseType::Negative ? value <= maxDoorValue
                                                                          : value >= maxDoorValue;
    if (pastLimit) value = maxDoorValue;
  }

  // Needs the old value, so it must come before the assignment. Colours change only when the sign
  // does: 0 to -1 swaps them, 1 to 0 does not.
  if ((value < 0) != (_currentDoorValue < 0)) ValidateMaterials(value);
  _currentDoorValue = value;
  UpdateDoorValueText(value);
}

void UpgradeDoor::PlayerEnterEffects(Player::PlayerManager& player) {
  PlayIfSet(playerEnterSfxData);
  ResetAudioPitch();
  // The effect goes with the player: the door is about to go.
  PlayOnPlayer(playerEnterParticle.Get(), player);
}

void UpgradeDoor::PlayerTriggerEnter(Player::PlayerManager& player) {
  RemoveAllListener();
  // Raised even while the obstacle stands, so passing a blocked door of a pair still spends the
  // other one.
  OnPlayerEnter.Invoke();
  ResetAudioPitch();
  // The code below still uses this door's fields, so it counts on the object outliving this call.
  GetWorld().Destroy(&GetGameObject());
  if (haveObstacle) return;  // still behind its obstacle: nothing to give
  PlayerEnterEffects(player);
  // A value of 12 with a power multiplier of 0.5 passes on 6; a negative value passes on a
  // negative amount when the multiplier is positive.
  player.UpgradeInGameValues(upgradeType,
                             doorPowerMultiplier * static_cast<float>(_currentDoorValue));
}

// --- Obstacle -----------------------------------------------------------------------------------

void DoorObstacleAdapter::Start() {
  Prepare();
}

void DoorObstacleAdapter::Prepare() {
  // Runs once, from Start or from the first hit, whichever comes first. A second run would take
  // the piece count from a list already shortened and restore the health.
  if (_prepared) return;
  _prepared = true;
  _totalPieceCount = static_cast<float>(obstaclePieceList.size());
  _totalHealth = door ? door->ObstacleHitCount() : 0.0f;
  _currentHealth = _totalHealth;
}

bool DoorObstacleAdapter::PopObstacle() {
  Prepare();  // a hit may come before the first tick
  if (obstaclePieceList.empty()) return false;
  _currentHealth -= 1.0f;
  // Turns the hits so far into the number of pieces that should be down. With 4 pieces over 10
  // hits, the first two hits give 0.4 and 0.8 and drop nothing, the third gives 1.2 and drops one,
  // and the fifth gives 2.0 and drops another. With more pieces than hits, one hit drops several.
  const float down = static_cast<float>(
      Mathc::ClampedMap(_totalHealth - _currentHealth, 0.0, _totalHealth, 0.0, _totalPieceCount));
  if (down >= 1.0f && std::floor(_currentDemolishedCount) < std::floor(down)) {
    const int drops =
        static_cast<int>(std::floor(down)) - static_cast<int>(std::floor(_currentDemolishedCount));
    for (int i = 0; i < drops && !obstaclePieceList.empty(); ++i) {
      const int index =
          engine::Random::Shared().Range(0, static_cast<int>(obstaclePieceList.size()));
      // The handle is read before the erase, which shifts the later pieces down. A piece that is
      // already gone still counts as dropped.
      DoorObstaclePiece* piece = obstaclePieceList[static_cast<size_t>(index)].Get();
      obstaclePieceList.erase(obstaclePieceList.begin() + index);
      if (piece) piece->Fall();
    }
    _currentDemolishedCount = down;
  }
  return !obstaclePieceList.empty();
}

void DoorObstaclePiece::Awake() {
  _rigidbody = GetGameObject().GetComponent<engine::RigidBody>();
  _boxCollider = GetGameObject().GetComponent<engine::BoxCollider>();
}

void DoorObstaclePiece::Fall() {
  if (_hasFallen) return;
  _hasFallen = true;
  engine::Transform& self = GetTransform();
  // Once detached, the piece is not destroyed or hidden along with its former parent.
  self.SetParent(nullptr, true);
  if (engine::BoxCollider* box = _boxCollider.Get()) box->SetEnabled(true);
  engine::Random& random = engine::Random::Shared();
  const float sideways = random.Range(-1.0f, 1.0f);
  const float back = random.Range(-5.0f, -3.0f);
  _impactVector = engine::Vector3{sideways, 0.0f, back};
  if (engine::RigidBody* body = _rigidbody.Get()) {
    // A kinematic body ignores forces, so it must become dynamic before the push.
    body->isKinematic = false;
    body->WakeUp();
    body->AddForceAtPosition(_impactVector, self.Position() + impactPosition,
                             engine::ForceMode::Impulse);
    body->AddTorque(engine::Vector3{0.0f, 0.0f, -2.0f}, engine::ForceMode::Impulse);
  }
  GetWorld().Destroy(&GetGameObject(), 2.0f);
}

// --- Pair ---------------------------------------------------------------------------------------

void DualUpgradeDoor::Start() {
  UpgradeDoor* left = upgradeDoorLeft.Get();
  UpgradeDoor* right = upgradeDoorRight.Get();
  // The listeners capture this, so they must be removed before the pair goes; Unsubscribe does so
  // from both Passed and OnDestroy. Each door's enter listener passes on the opposite door.
  auto shot = [this](UpgradeDoor&) { _hasFirstShot = true; };
  if (left) {
    _leftShot = left->OnFirstShot.Add(shot);
    _leftEnter = left->OnPlayerEnter.Add([this] { Passed(upgradeDoorRight.Get()); });
  }
  if (right) {
    _rightShot = right->OnFirstShot.Add(shot);
    _rightEnter = right->OnPlayerEnter.Add([this] { Passed(upgradeDoorLeft.Get()); });
  }
}

void DualUpgradeDoor::Passed(UpgradeDoor* other) {
  if (other) other->RemoveAllListener();
  Unsubscribe();
  GetWorld().Destroy(&GetGameObject());
}

void DualUpgradeDoor::Unsubscribe() {
  // Either door may be gone already, so each is looked up through its handle. Clearing the ids at
  // the end leaves nothing stale for the second call, when OnDestroy follows Passed.
  if (UpgradeDoor* left = upgradeDoorLeft.Get()) {
    left->OnFirstShot.Remove(_leftShot);
    left->OnPlayerEnter.Remove(_leftEnter);
  }
  if (UpgradeDoor* right = upgradeDoorRight.Get()) {
    right->OnFirstShot.Remove(_rightShot);
    right->OnPlayerEnter.Remove(_rightEnter);
  }
  _leftShot = _rightShot = _leftEnter = _rightEnter = {};
}

void DualUpgradeDoor::OnDestroy() {
  Unsubscribe();
}

}  // namespace TolvekGame::InGame::Interactable::DoorSystem
