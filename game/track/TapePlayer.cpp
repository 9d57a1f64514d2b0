/*
 * Keeps the enabled player reachable through a static handle and the object registry, and gathers
 * the transforms a steering freeze works on.
 */
#include "game/track/TapePlayer.h"

#include "engine/scene/Transform.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/flow/Level.h"
#include "game/input/SwerveFreeze.h"

namespace TolvekGame::InGame {

using TolvekCore::Helpers::TolvekObjectHelper;

namespace {
engine::Handle<TapePlayer> g_instance;
}  // namespace

TapePlayer* TapePlayer::Instance() {
  return g_instance.Get();
}

void TapePlayer::OnEnable() {
  g_instance = this;
  // Set before registering, so InstanceID() already gives the object's id when AddObj receives
  // this component.
  _instanceId = GetGameObject().GetInstanceID();
  TolvekObjectHelper::AddObj<TapePlayer>(this);
}

void TapePlayer::OnDisable() {
  TolvekObjectHelper::RemoveObj<TapePlayer>(this);
  // If another player was enabled later, the handle already points to that one and must survive
  // this one's disabling.
  if (g_instance == this) g_instance = nullptr;
}

void TapePlayer::DisableInput() {
  TolvekCore::InputSystem::SwervePartsToFreeze parts;
  parts.runnerParent = GetTransform().Parent();
  parts.cameraFollower = cameraFollower ? &cameraFollower->GetTransform() : nullptr;
  parts.gyro = gyro ? &gyro->GetTransform() : nullptr;
  if (auto* level = TolvekCore::Helpers::Singleton::Get<Level>())
    parts.level = &level->GetTransform();
  TolvekCore::InputSystem::FreezeSwerve(swerveInputController, parts);
}

}  // namespace TolvekGame::InGame
