#pragma once
// The tape weapon's rhythm. A gun model carries a magazine of rolls; every shot cycle the front
// roll jumps to the muzzle while the others slide one slot forward, the pins swing, and a fresh
// roll grows in at the back; at the end of the cycle the front roll is fired
// (TapeWeaponShootREvent), which the holder's bullet creator turns into a flying bullet. The cycle
// lasts max(0.3, the gun's seconds per shot x the model's factor). The gun model follows the
// experience level; a tape stack brought to the player evolves one roll.
//
// Bus subscriptions are made when the controller is created and end when it is destroyed (or at
// the next level load, whichever comes first), so a gun that is hidden and shown again keeps
// hearing them and a destroyed one never touches its destroyed rolls.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/presentation/SfxData.h"
#include "game/progression/UpgradeData.h"
#include "game/weapon/TapeBullet.h"
#include "game/weapon/TapeGunModel.h"

namespace TolvekGame::InGame {

class TapeWeaponController : public engine::Component {
 public:
  static constexpr const char* ChangeAnimKey = "Change";
  // The floor of the shot cycle, in seconds.
  static constexpr float kMinimumCycle = 0.3f;

  engine::TemplateRef<TapeBullet> tapeBulletPrefab;
  engine::Handle<engine::Animator> handAnimator;
  // The level of each roll the magazine is built with, front first.
  std::vector<int> startTapeLevelList{1, 1, 1};
  engine::AssetRef<TapeGunModelCatalog> gunModelCatalog;
  engine::Handle<engine::GameObject> gunModelRoot;
  // The shop upgrade that raises the rolls' starting levels.
  engine::AssetRef<UpgradeSystem::UpgradeData> bulletPowerUpgrade;
  engine::Handle<engine::ParticleBurst> changeGunParticle;
  engine::AssetRef<TolvekCore::Audio::SfxData> upgradeSfxData;  // may be empty

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("tapeBulletPrefab", tapeBulletPrefab);
    v("handAnimator", handAnimator);
    v("startTapeLevelList", startTapeLevelList);
    v("gunModelCatalog", gunModelCatalog);
    v("gunModelRoot", gunModelRoot);
    v("bulletPowerUpgrade", bulletPowerUpgrade);
    v("changeGunParticle", changeGunParticle);
    v("upgradeSfxData", upgradeSfxData);
  }

  // The magazine, front first.
  std::vector<engine::Handle<TapeBullet>> SpawnedTapeBulletList;
  bool CanShoot = false;  // exposed, never set by the game
  bool IsShootingStarted = false;
  TapeGunModel* ActiveGunModel() const { return _activeGunModel.Get(); }
  bool IsFinished() const { return _isFinished; }
  int BulletOrder() const { return _bulletOrder; }

  // Seconds per cycle.
  float FireRate() const;
  int MaxTapeCapacity() const;
  // The slot the next roll goes to: the magazine count modulo the number of slots.
  int SpawnedTapeRootIndex() const;

  // Once per controller: the shop's bullet-power total raises the starting levels, and each
  // purchase during play evolves one roll.
  void SetUpgrade();
  void BuildWeapon();
  // Swaps the gun model when the experience level changed; without an experience bar (or a
  // current step) the model stays, or the lowest model is built when there is none yet.
  void CheckGunLevel(bool ignoreFx);
  void EvolveTapeLevel(int newLevel);
  void IncreaseMinTapeLevel(int amount);
  // Adds the shop's bullet-power total to the starting levels, round-robin from the front.
  void UpgradeBulletLevel(int realTotalValue);
  void StartShooting();
  void StopShooting();
  void ResetTapePositions();
  void Shoot(TapeBullet& tapeBullet);
  // A roll of that level at the back of the magazine; null when the model is full. A fired roll
  // is hidden and reused here; to its receivers it is gone once the shot is delivered.
  TapeBullet* CreateTape(int tapeCurrentLevel);
  void OnButtonClicked(int value);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGameStateChanged(TolvekCore::Utility::GameState state);
  void Subscribe();
  void DestroyMagazine();
  engine::Transform* Slot(size_t index) const;

  engine::Handle<TapeGunModel> _activeGunModel;
  // Fired rolls, hidden; the next roll made at the back of the magazine is one of them, so the
  // rhythm instantiates nothing once the magazine has cycled.
  std::vector<engine::Handle<TapeBullet>> _spareRolls;
  engine::AssetRef<UpgradeSystem::UpgradeData> _bulletPowerData;
  engine::ListenerId _purchaseListener;
  engine::Sequence _shootSeq;
  int _bulletOrder = 0;
  bool _isFinished = false;
  int _lastLevel = -1;
  engine::Tween _delayTween1;
  engine::Tween _delayTween2;
  std::vector<ReactiveSystem::Subscription> _subscriptions;
  engine::Handle<TolvekCore::Utility::GameStateHandler> _stateHandler;
  engine::ListenerId _stateListener;
};

}  // namespace TolvekGame::InGame
