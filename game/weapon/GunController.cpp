/*
 * Shows and hides the gun's mesh around its animations. Hiding plays kClose and switches the mesh
 * off 0.1 s later, while returning to the default follows isActive, the flag Awake also applies.
 */
#include "game/weapon/GunController.h"

#include "engine/tween/TweenSystem.h"
#include "game/weapon/TapeWeaponController.h"

namespace TolvekGame::InGame {

engine::Handle<GunController> GunController::_instance;

TapeWeaponController* GunController::GetTapeWeaponController() const {
  return tapeWeaponController.Get();
}

void GunController::Awake() {
  _instance = this;
  if (engine::GameObject* mesh = meshRoot.Get()) mesh->SetActive(isActive);
}

void GunController::Initialize() {
  if (!_gunSettings) return;
  _gunSettings->Init();
}

void GunController::PlayAnimation(const char* state, float duration) {
  engine::GameObject* mesh = meshRoot.Get();
  engine::Animator* animator = mAnimator.Get();
  // An inactive mesh plays nothing, which is why BackToDefaultActivate switches it on before
  // asking for kFire.
  if (!mesh || !mesh->ActiveInHierarchy() || !animator || animator->states.empty()) return;
  animator->CrossFade(state, duration, 0);
}

void GunController::HideMeshSoon() {
  _hideTween.Kill();
  // The callback holds a handle to the mesh, so it does nothing if the mesh is gone by then.
  engine::Handle<engine::GameObject> mesh = meshRoot;
  _hideTween = engine::Tweens()
                   .DelayedCall(0.1f,
                                [mesh] {
                                  if (engine::GameObject* m = mesh.Get()) m->SetActive(false);
                                })
                   .SetTarget(this);
}

void GunController::HideWeapon() {
  PlayAnimation(kClose, 0.0f);
  HideMeshSoon();
}

void GunController::BackToDefaultActivate() {
  // Without this, a hide begun less than 0.1 s ago would switch off the mesh just shown.
  _hideTween.Kill();
  if (isActive) {
    if (engine::GameObject* mesh = meshRoot.Get()) mesh->SetActive(true);
    PlayAnimation(kFire, 0.0f);
    return;
  }
  PlayAnimation(kClose, 0.0f);
  HideMeshSoon();
}

}  // namespace TolvekGame::InGame
