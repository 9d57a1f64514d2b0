/*
 * Builds the player's costume and its guns, and hands its parts and guns to the PlayerManager.
 * PlayerCostumeController creates the costume in Start and calls Initialize, which passes on the
 * arms, makes guns at the one-gun points and has the player build weapon holders for them. A later
 * gun-count change goes through ReInitWeapons, which saves the first gun's state, builds a new set
 * and hands that over. Both steps fill _gunControllers, and a PlayerManager must be present for
 * either to finish.
 */
#include "game/input/PlayerCostume.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/input/PlayerManager.h"
#include "game/weapon/TapeWeaponController.h"

namespace TolvekGame::Player {

namespace {

bool GameRuns() {
  return TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::GameManager>() != nullptr;
}

}  // namespace

InGame::GunController* PlayerCostume::CreateGun(engine::GameObject& point) {
  InGame::GunController* gun = gunControllerBlueprint.Instantiate(&point.GetTransform());
  if (!gun) return nullptr;
  // A copy for each gun keeps an upgrade to one from changing the others; it is set before
  // Initialize so that the gun starts with it.
  gun->ChangeGunSettings(gunSettingsBlueprint.Copy());
  gun->Initialize();
  _gunControllers.push_back(gun);
  return gun;
}

void PlayerCostume::Initialize() {
  PlayerManager* player = PlayerManager::Instance();
  if (!player) return;
  player->InitializeArm(leftArm.Get(), rightArm.Get());
  if (GameRuns() && gunPointsController) {
    _currentGunCount = 1;
    _gunControllers.clear();
    for (const auto& point : gunPointsController->GetGunPoints(1)) {
      if (point) CreateGun(*point);
    }
  }
  // Kept so that a second Initialize adds no second listener; OnDisable clears it, allowing a new
  // one later.
  if (!_shootListener) _shootListener = player->OnShoot.Add([this] { PlayShootAnim(); });
  player->InitializeWeapons(_gunControllers, true);
  player->InitializeBallLocomotionCostumeTransforms(rotationTransform.Get(), gyroTransform.Get());
  player->SyncCostume(this);
}

void PlayerCostume::ReInitWeapons(int gunCount) {
  using Type = InGame::Interactable::DoorSystem::UpgradeType;
  // gunCount is a change, not a total: 1 gun and +2 gives 3, while 2 guns and -3 gives -1, raised
  // to 1.
  _currentGunCount = std::max(1, _currentGunCount + gunCount);
  // What the first gun has gathered in this level.
  float damage = 0.0f, range = 0.0f, speed = 0.0f, fireRate = 0.0f;
  float bounceCount = 0.0f, splash = 0.0f;
  bool hasCounters = false;
  std::vector<int> rollLevels;
  InGame::GunController* first = _gunControllers.empty() ? nullptr : _gunControllers[0].Get();
  if (first && first->GunSettings()) {
    InGame::GunSettings& settings = *first->GunSettings();
    // Values are copied out now because the guns are replaced below; with no first gun the bonuses
    // stay at 0.
    damage = settings.BulletDamageGunPropertyContainer().temporaryUpgrade;
    range = settings.BulletRangeGunPropertyContainer().temporaryUpgrade;
    speed = settings.BulletSpeedGunPropertyContainer().temporaryUpgrade;
    fireRate = settings.FireRateGunPropertyContainer().temporaryUpgrade;
    bounceCount = settings.bounceCount;
    splash = settings.splash;
    hasCounters = true;
  }
  if (InGame::TapeWeaponController* weapon = first ? first->GetTapeWeaponController() : nullptr) {
    for (const auto& roll : weapon->SpawnedTapeBulletList) {
      if (roll) rollLevels.push_back(roll->StartLevel);
    }
  }
  _gunControllers.clear();  // the old guns and their settings go with their holders
  PlayerManager* player = PlayerManager::Instance();
  if (!GameRuns() || !gunPointsController || !player) return;
  for (const auto& point : gunPointsController->GetGunPoints(_currentGunCount)) {
    InGame::GunController* gun = point ? CreateGun(*point) : nullptr;
    if (!gun || !gun->GunSettings()) continue;
    InGame::GunSettings& settings = *gun->GunSettings();
    // Each new gun starts from the blueprint, so the saved bonuses have to be applied to all of
    // them, including those at added points.
    settings.ApplyTemporaryUpgrade(damage, Type::BulletDamage);
    settings.ApplyTemporaryUpgrade(range, Type::BulletRange);
    settings.ApplyTemporaryUpgrade(speed, Type::BulletSpeed);
    settings.ApplyTemporaryUpgrade(fireRate, Type::FireRate);
    // The counters hold the base already: they are carried by value, not added.
    if (hasCounters) {
      settings.bounceCount = bounceCount;
      settings.splash = splash;
    }
    if (InGame::TapeWeaponController* weapon = gun->GetTapeWeaponController()) {
      // An empty list leaves the weapon's own starting levels alone.
      if (!rollLevels.empty()) weapon->startTapeLevelList = rollLevels;
    }
  }
  // False skips the step that disables firing; the call also destroys the old holders.
  player->InitializeWeapons(_gunControllers, false);
}

void PlayerCostume::OnDisable() {
  if (PlayerManager* player = PlayerManager::Instance()) player->OnShoot.Remove(_shootListener);
  _shootListener = {};
}

PlayerCostume* PlayerCostumeController::CreateCurrentCostume(
    const engine::TemplateRef<PlayerCostume>& blueprint) {
  if (_currentCostume) GetWorld().Destroy(&_currentCostume->GetGameObject());
  // Without a targetParent the costume hangs under the controller itself.
  engine::Transform* parent = targetParent ? &targetParent->GetTransform() : &GetTransform();
  PlayerCostume* costume = blueprint.Instantiate(parent);
  if (costume) {
    costume->GetTransform().SetLocalPositionAndRotation(engine::Vector3::Zero(),
                                                        engine::Quaternion::Identity());
  }
  _currentCostume = costume;
  return costume;
}

void PlayerCostumeController::ChangedCostume(PlayerCostume* costumeObject) {
  if (costumeObject) costumeObject->Initialize();
}

void PlayerCostumeController::Start() {
  if (!playerData) return;
  ChangedCostume(CreateCurrentCostume(playerData->DefaultCostumeObject));
}

}  // namespace TolvekGame::Player
