#pragma once
// The gun template's component: its settings copy, muzzles, bullet template, animator states and
// its tape weapon. Instance() is the most recently created gun; the tape weapons read their shot
// cycle from its settings.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/weapon/GunSettings.h"

namespace TolvekGame::InGame {

class Bullet;
class TapeWeaponController;

class GunController : public engine::Component {
 public:
  static constexpr const char* kOpen = "Open";
  static constexpr const char* kClose = "Close";
  static constexpr const char* kFire = "Fire";

  engine::TemplateRef<Bullet> bulletBlueprint;
  engine::Handle<engine::Animator> mAnimator;
  bool isLeft = false;  // the hand the player mounts it on
  bool isActive = true;
  engine::Handle<engine::GameObject> meshRoot;
  std::vector<engine::Handle<engine::GameObject>> muzzlePointsList;
  engine::Handle<TapeWeaponController> tapeWeaponController;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("bulletBlueprint", bulletBlueprint);
    v("mAnimator", mAnimator);
    v("isLeft", isLeft);
    v("isActive", isActive);
    v("meshRoot", meshRoot);
    v("muzzlePointsList", muzzlePointsList);
    v("tapeWeaponController", tapeWeaponController);
  }

  static GunController* Instance() { return _instance.Get(); }

  const engine::TemplateRef<Bullet>& BulletBlueprint() const { return bulletBlueprint; }
  const std::vector<engine::Handle<engine::GameObject>>& MuzzlePointsList() const {
    return muzzlePointsList;
  }
  bool IsLeft() const { return isLeft; }
  bool IsActive() const { return isActive; }
  engine::GameObject* MeshRoot() const { return meshRoot.Get(); }
  // The gun's own copy, set by whoever creates the gun.
  const engine::AssetRef<InGame::GunSettings>& GunSettings() const { return _gunSettings; }
  TapeWeaponController* GetTapeWeaponController() const;

  void Initialize();
  void ChangeGunSettings(engine::AssetRef<InGame::GunSettings> settings) {
    _gunSettings = std::move(settings);
  }
  void EnableWeapon() { isActive = true; }
  void DisableWeapon() { isActive = false; }
  // Closes the gun; its mesh hides 0.1 s later.
  void HideWeapon();
  void BackToDefaultActivate();
  void PlayAnimation(const char* state, float duration);
  void StopAnimations() {}

  void Awake() override;
  void OnDisable() override { _hideTween.Kill(); }

 private:
  void HideMeshSoon();

  static engine::Handle<GunController> _instance;
  engine::AssetRef<InGame::GunSettings> _gunSettings;
  engine::Tween _hideTween;
};

}  // namespace TolvekGame::InGame
