#include "game/input/PlayerCostume.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/input/PlayerManager.h"

namespace TolvekGame::Player {

void PlayerCostume::Initialize() {
  PlayerManager* player = PlayerManager::Instance();
  if (!player) return;
  player->InitializeArm(leftArm.Get(), rightArm.Get());
  if (!_shootListener) _shootListener = player->OnShoot.Add([this] { PlayShootAnim(); });
  player->InitializeBallLocomotionCostumeTransforms(rotationTransform.Get(), gyroTransform.Get());
  player->SyncCostume(this);
}

void PlayerCostume::OnDisable() {
  if (PlayerManager* player = PlayerManager::Instance()) player->OnShoot.Remove(_shootListener);
  _shootListener = {};
}

PlayerCostume* PlayerCostumeController::CreateCurrentCostume(
    const engine::TemplateRef<PlayerCostume>& blueprint) {
  if (_currentCostume) GetWorld().Destroy(&_currentCostume->GetGameObject());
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
