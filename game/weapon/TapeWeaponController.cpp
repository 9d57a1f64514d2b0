/*
 * Runs the gun of the tape weapon: it builds the gun model, fills its magazine with rolls and
 * fires them in a repeating tween sequence. CheckGunLevel replaces the model and reloads the
 * magazine; StartShooting animates one cycle, and its completion shoots the front roll, adds a
 * fresh one and starts the next cycle. SpawnedTapeBulletList is the shared state, front roll
 * first, and its indices match the model's slots. IsShootingStarted survives a stop, so a pause or
 * a gun change can resume firing, while _isFinished blocks any restart.
 */
#include "game/weapon/TapeWeaponController.h"

#include <algorithm>
#include <optional>

#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Singleton.h"
#include "game/core/messages/BonusMessages.h"
#include "game/core/messages/ExperienceMessages.h"
#include "game/core/messages/TapeStackMessages.h"
#include "game/core/messages/TapeWeaponMessages.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/progression/ExpBar.h"
#include "game/progression/UpgradeManager.h"
#include "game/weapon/GunController.h"

namespace TolvekGame::InGame {

using ReactiveSystem::ReactiveMessageHelper;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

namespace {

// The experience bar's current step level; nothing while the game has no experience bar.
std::optional<int> ExperienceLevel() {
  return std::nullopt;
}

template <typename Message, typename Callback>
ReactiveSystem::Subscription LevelSubscription(Callback&& callback) {
  return ReactiveMessageHelper::ClearOnLevelChanged(
      ReactiveMessageHelper::OnEvent<Message>().Subscribe(std::forward<Callback>(callback)));
}

}  // namespace

float TapeWeaponController::FireRate() const {
  GunController* gun = GunController::Instance();
  const float secondsPerShot = gun && gun->GunSettings() ? gun->GunSettings()->FireRate() : 1.0f;
  const TapeGunModel* model = _activeGunModel.Get();
  const float factor = model ? model->baseFireRate : 1.0f;
  // The result is seconds per shot, so a smaller factor fires faster: 0.5 s with a factor of 0.8
  // gives 0.4 s, unless kMinimumCycle is larger.
  return std::max(kMinimumCycle, secondsPerShot * factor);
}

int TapeWeaponController::MaxTapeCapacity() const {
  const TapeGunModel* model = _activeGunModel.Get();
  return model ? model->maxCapacity : 0;
}

int TapeWeaponController::SpawnedTapeRootIndex() const {
  const int count = static_cast<int>(SpawnedTapeBulletList.size());
  const TapeGunModel* model = _activeGunModel.Get();
  const int slots = model ? static_cast<int>(model->tapeRootList.size()) : 0;
  // The slot for the next roll: with 3 slots, 2 loaded rolls give index 2, and 3 wrap to 0.
  // Without slots the plain count is returned.
  return slots == 0 ? count : count % slots;
}

engine::Transform* TapeWeaponController::Slot(size_t index) const {
  const TapeGunModel* model = _activeGunModel.Get();
  if (!model || model->tapeRootList.empty()) return nullptr;
  engine::GameObject* slot = model->tapeRootList[index % model->tapeRootList.size()].Get();
  return slot ? &slot->GetTransform() : nullptr;
}

void TapeWeaponController::Awake() {
  Subscribe();
}

// These subscriptions last from Awake to OnDestroy, unlike the game state listener, which follows
// OnEnable and OnDisable.
void TapeWeaponController::Subscribe() {
  _subscriptions.push_back(LevelSubscription<Level::FirstTouchREvent>(
      [this](const Level::FirstTouchREvent&) { StartShooting(); }));
  _subscriptions.push_back(LevelSubscription<BonusEndREvent>([this](const BonusEndREvent&) {
    StopShooting();
    // From here StartShooting returns at once, so a later state change cannot restart the gun.
    _isFinished = true;
  }));
  _subscriptions.push_back(LevelSubscription<TapeStackReachedPlayerFromCollectorREvent>(
      [this](const TapeStackReachedPlayerFromCollectorREvent& message) {
        EvolveTapeLevel(message.LastEvolvedTapeLevel);
      }));
  _subscriptions.push_back(LevelSubscription<ExperienceSystem::TotalExpChangedREvent>(
      [this](const ExperienceSystem::TotalExpChangedREvent& message) {
        // The first total arrives without a player's gain, so IsFirst suppresses the effects and
        // the evolve message.
        CheckGunLevel(message.IsFirst);
      }));
}

void TapeWeaponController::Start() {
  // Comes before the shooting check, because StartShooting needs a gun model and a front roll.
  CheckGunLevel(true);
  // A gun made after the first touch (a gun-count door) joins the shooting at once.
  GameStateHandler* state = GameStateHandler::Instance();
  Level* level = TolvekCore::Helpers::Singleton::Get<Level>();
  if (state && level && level->IsFirstTouched &&
      (state->CurrentState() == GameState::InGame || state->CurrentState() == GameState::Bonus)) {
    StartShooting();
  }
}

void TapeWeaponController::OnEnable() {
  GameStateHandler* state = GameStateHandler::Instance();
  if (!state) return;
  // Remembered so that OnDisable removes the listener from the same handler it was added to.
  _stateHandler = state;
  _stateListener =
      state->OnGameStateChanged.Add([this](GameState newState) { OnGameStateChanged(newState); });
}

void TapeWeaponController::OnDisable() {
  if (_bulletPowerData) _bulletPowerData->OnUpgrade.Remove(_purchaseListener);
  _purchaseListener = {};
  if (GameStateHandler* state = _stateHandler.Get())
    state->OnGameStateChanged.Remove(_stateListener);
  _stateHandler = nullptr;
  // The tween callbacks capture this, so they are stopped along with the component.
  _delayTween1.Kill();
  _delayTween2.Kill();
  _shootSeq.Kill();
}

void TapeWeaponController::OnDestroy() {
  for (ReactiveSystem::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

void TapeWeaponController::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::InGame:
    case GameState::Bonus:
      // StopShooting leaves the flag set, so returning from a pause resumes a gun that was firing,
      // and one that never started stays idle.
      if (IsShootingStarted) StartShooting();
      break;
    case GameState::Paused:
      StopShooting();
      break;
    default:
      break;
  }
}

void TapeWeaponController::DestroyMagazine() {
  for (auto& roll : SpawnedTapeBulletList) {
    if (TapeBullet* r = roll.Get()) GetWorld().Destroy(&r->GetGameObject());
  }
  SpawnedTapeBulletList.clear();
}

void TapeWeaponController::BuildWeapon() {
  for (int level : startTapeLevelList) CreateTape(level);
}

// Swaps the gun model when the level changes, carrying the loaded rolls over by their starting
// levels. The order matters: levels are saved before the magazine is destroyed, and the new model
// exists before BuildWeapon, since CreateTape reads its slots and capacity.
void TapeWeaponController::CheckGunLevel(bool ignoreFx) {
  if (!gunModelCatalog) return;
  std::optional<int> level = ExperienceLevel();
  if (!level) {
    // Without an experience level the lowest model is built once and then kept.
    if (_activeGunModel) return;
    level = gunModelCatalog->LowestLevel();
  }
  // Repeated messages at the same level stop here, without rebuilding anything.
  if (*level == _lastLevel) return;
  _lastLevel = *level;
  if (!SpawnedTapeBulletList.empty()) {
    std::vector<int> levels;
    for (auto& roll : SpawnedTapeBulletList) {
      if (TapeBullet* r = roll.Get()) levels.push_back(r->StartLevel);
    }
    // The reloaded magazine runs from lowest to highest: rolls of levels 5, 2 and 3 return as 2, 3
    // and 5.
    std::stable_sort(levels.begin(), levels.end());
    startTapeLevelList = levels;
    DestroyMagazine();
  }
  if (TapeGunModel* old = _activeGunModel.Get()) GetWorld().Destroy(&old->GetGameObject());
  engine::GameObject* root = gunModelRoot.Get();
  _activeGunModel = gunModelCatalog->GetTapeGunModel(*level).Instantiate(
      root ? &root->GetTransform() : &GetTransform());
  BuildWeapon();
  if (ignoreFx) return;
  // Ends the cycle that was animating the old magazine; firing resumes after the 0.25 s delay if
  // it had begun.
  StopShooting();
  _delayTween1.Kill();
  if (engine::ParticleBurst* particle = changeGunParticle.Get()) particle->Play();
  if (upgradeSfxData) upgradeSfxData->PlaySfx();
  _delayTween2.Kill();
  _delayTween2 = engine::Tweens()
                     .DelayedCall(0.25f,
                                  [this] {
                                    if (IsShootingStarted) StartShooting();
                                  })
                     .SetTarget(this);
  ReactiveMessageHelper::Publish(TapeWeaponEvolvedREvent(this));
}

// Loads one roll into the next slot, reusing a spare when it can. Returns null without a gun
// model, when the slot index reaches the capacity, or when no roll can be made.
TapeBullet* TapeWeaponController::CreateTape(int tapeCurrentLevel) {
  const TapeGunModel* model = _activeGunModel.Get();
  if (!model || SpawnedTapeRootIndex() >= model->maxCapacity) return nullptr;
  engine::Transform* slot = Slot(static_cast<size_t>(SpawnedTapeRootIndex()));
  engine::Transform& parent = slot ? *slot : GetTransform();
  TapeBullet* roll = nullptr;
  // Spares destroyed meanwhile read as null and are dropped until a living one turns up.
  while (!roll && !_spareRolls.empty()) {
    roll = _spareRolls.back().Get();
    _spareRolls.pop_back();
  }
  if (roll) {
    roll->GetTransform().SetParent(&parent, false);
    roll->GetGameObject().SetActive(true);
  } else {
    roll = tapeBulletPrefab.Instantiate(&parent);
  }
  if (!roll) return nullptr;
  roll->Build(tapeCurrentLevel, tapeCurrentLevel);
  engine::Transform& t = roll->GetTransform();
  // A reused roll still has the transform of its last use, so it is reset to the slot.
  t.SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
  t.SetLocalScale(engine::Vector3::One());
  SpawnedTapeBulletList.push_back(roll);
  return roll;
}

// Plays one firing cycle and repeats through its completion callback. Calling it during a cycle
// kills that cycle and begins a new one, so two sequences never run together.
void TapeWeaponController::StartShooting() {
  if (_isFinished) return;
  // Set even when there is no roll to fire yet, so a later resume will try again.
  IsShootingStarted = true;
  _shootSeq.Kill();
  TapeGunModel* model = _activeGunModel.Get();
  TapeBullet* front = SpawnedTapeBulletList.empty() ? nullptr : SpawnedTapeBulletList[0].Get();
  if (!model || !front) return;
  engine::TweenSystem& tweens = engine::Tweens();
  _shootSeq = tweens.CreateSequence();
  // Read afresh for each cycle, so a changed fire rate takes effect with the next shot.
  const float d = FireRate();
  engine::GameObject* shootPoint = model->shootPoint.Get();
  // Keeping the world position on reparenting leaves the roll where it was, so the jump to local
  // zero is the visible move to the muzzle.
  front->GetTransform().SetParent(shootPoint ? &shootPoint->GetTransform() : &GetTransform(), true);
  _shootSeq.Append(tweens.LocalJump(front->GetTransform(), engine::Vector3::Zero(), 1.0f, 1, d)
                       .SetEase(engine::EaseType::InBack));
  const size_t count = SpawnedTapeBulletList.size();
  for (size_t i = 1; i < count; ++i) {
    TapeBullet* roll = SpawnedTapeBulletList[i].Get();
    if (!roll) continue;
    engine::Transform& t = roll->GetTransform();
    // Rolls step one slot forward: with three loaded, roll 1 heads for slot 0 and roll 2 for slot
    // 1, matching their indices once the front roll is erased.
    if (engine::Transform* slot = Slot(i - 1)) t.SetParent(slot, true);
    const bool last = i == count - 1;
    const engine::EaseType ease = last ? engine::EaseType::InQuad : engine::EaseType::InBack;
    _shootSeq.Join(tweens.LocalMove(t, engine::Vector3::Zero(), d).SetEase(ease));
    _shootSeq.Join(tweens.LocalRotate(t, engine::Vector3::Zero(), d).SetEase(ease));
    // The last roll reaches a reduced size in half the cycle, which lets a fresh roll grow from
    // zero scale. It reaches full size in a later cycle, when another roll is behind it.
    _shootSeq.Join(
        last ? tweens.Scale(t, engine::Vector3{0.57f, 0.75f, 0.75f}, d * 0.5f)
                   .SetEase(engine::EaseType::OutQuad)
             : tweens.Scale(t, engine::Vector3::One(), d).SetEase(engine::EaseType::OutQuad));
  }
  for (auto& pinHandle : model->pinList) {
    PinBase* pin = pinHandle.Get();
    engine::GameObject* rotateRoot = pin ? pin->RotateRoot() : nullptr;
    if (!rotateRoot) continue;
    // The tween holds a handle rather than a pointer, as the gun model can be destroyed while it
    // runs.
    engine::Handle<engine::GameObject> target = rotateRoot;
    const float swing = pin->IsLeft() ? -60.0f : 60.0f;
    _shootSeq.Join(tweens
                       .To(0.0f, 1.0f, d,
                           [target, swing](float v) {
                             if (engine::GameObject* root = target.Get()) {
                               // The pin rests for the first 60% of the cycle, then swings out: v
                               // = 0.8 gives t = 0.5, half of the 60 degrees. The next cycle
                               // starts it from rest again.
                               const float t = engine::Mathf::Clamp01((v - 0.6f) / 0.4f);
                               root->GetTransform().SetLocalRotation(engine::Quaternion::Slerp(
                                   engine::Quaternion::Identity(),
                                   engine::Quaternion::Euler(0.0f, swing, 0.0f), t));
                             }
                           })
                       .SetEase(engine::EaseType::Linear));
  }
  engine::Handle<TapeBullet> fired = front;
  _shootSeq.SetTarget(this).OnComplete([this, fired] {
    TapeBullet* roll = fired.Get();
    if (!roll) return;
    // Read before Shoot, which puts the roll among the spares; CreateTape takes the newest spare
    // and may rebuild this same roll.
    const int startLevel = roll->StartLevel;
    Shoot(*roll);
    if (TapeBullet* fresh = CreateTape(startLevel)) {
      // Starts invisible so that the next cycle can grow it into view.
      fresh->GetTransform().SetLocalScale(engine::Vector3::Zero());
    }
    StartShooting();
  });
}

// Halts the cycle without clearing IsShootingStarted, so callers can resume it later.
void TapeWeaponController::StopShooting() {
  _shootSeq.Kill();
  ResetTapePositions();
}

void TapeWeaponController::ResetTapePositions() {
  for (size_t i = 0; i < SpawnedTapeBulletList.size(); ++i) {
    TapeBullet* roll = SpawnedTapeBulletList[i].Get();
    if (!roll) continue;
    engine::Transform& t = roll->GetTransform();
    // Brings the front roll back from the muzzle to slot 0, undoing a cycle cut short. Without
    // slots the rolls keep their current parent.
    if (engine::Transform* slot = Slot(i)) t.SetParent(slot, true);
    t.SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    t.SetLocalScale(engine::Vector3::One());
  }
}

void TapeWeaponController::Shoot(TapeBullet& tapeBullet) {
  if (!IsShootingStarted) return;
  auto it = std::find(SpawnedTapeBulletList.begin(), SpawnedTapeBulletList.end(),
                      engine::Handle<TapeBullet>(&tapeBullet));
  // Erasing moves the later rolls down one index and frees the last slot for the replacement.
  if (it != SpawnedTapeBulletList.end()) SpawnedTapeBulletList.erase(it);
  ++_bulletOrder;
  // Published while the roll is still shown and unchanged; afterwards it is hidden and open to
  // reuse, so listeners should not keep it as the flying bullet.
  ReactiveMessageHelper::Publish(TapeWeaponShootREvent(this, &tapeBullet, _bulletOrder));
  tapeBullet.GetGameObject().SetActive(false);
  _spareRolls.push_back(&tapeBullet);
}

void TapeWeaponController::EvolveTapeLevel(int newLevel) {
  TapeBullet* lowest = nullptr;
  for (auto& roll : SpawnedTapeBulletList) {
    TapeBullet* r = roll.Get();
    // The strict comparison lets the earlier roll win a tie: levels 3, 2, 2 pick the second roll.
    if (r && (!lowest || r->StartLevel < lowest->StartLevel)) lowest = r;
  }
  if (lowest) lowest->Evolve(newLevel);
}

void TapeWeaponController::IncreaseMinTapeLevel(int amount) {
  if (SpawnedTapeBulletList.empty()) return;
  auto* game = TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::GameManager>();
  if (!game || !game->GetUpgradeSaveData()) return;
  auto& record = *game->GetUpgradeSaveData();
  const int count = static_cast<int>(SpawnedTapeBulletList.size());
  // Upgrades take turns through the magazine: with 3 rolls, a saved index of 4 picks roll 1, and
  // -1 picks roll 2.
  const int k = ((record.LastUpgradedTapeIndex % count) + count) % count;
  TapeBullet* roll = SpawnedTapeBulletList[static_cast<size_t>(k)].Get();
  if (!roll) return;
  roll->Evolve(roll->StartLevel + amount);
  // Advanced and saved after a roll has evolved, so an early return does not use up a turn.
  record.LastUpgradedTapeIndex += 1;
  game->SaveUpgrade();
}

void TapeWeaponController::UpgradeBulletLevel(int realTotalValue) {
  if (startTapeLevelList.empty()) return;
  for (int i = 0; i < realTotalValue; ++i) {
    // Hands out the total one level at a time from the front: 4 added to levels 1, 1, 1 gives 3,
    // 2, 2. Rolls already loaded keep their levels, since this changes just the list BuildWeapon
    // reads.
    startTapeLevelList[static_cast<size_t>(i) % startTapeLevelList.size()] += 1;
  }
}

void TapeWeaponController::OnButtonClicked(int /*value*/) {
  IncreaseMinTapeLevel(1);
}

}  // namespace TolvekGame::InGame
