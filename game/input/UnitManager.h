#pragma once
// A runner's per-frame driver: while the game is in a running state (InGame, Bonus,
// SimulationInGame) it advances the unit once a frame and publishes how far (CurrentDistance, the
// world z) and how fast (CurrentSpeed) it goes. Finished stops it for good, until OpenMovement.
// Registered in the object registry while enabled; its game-state subscription ends when it is
// disabled or destroyed.
#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/GameStateSubscription.h"
#include "game/core/ITolvekObject.h"
#include "game/input/UnitLocomotion.h"
#include "game/input/UnitSettings.h"

namespace TolvekGame::Units {

class UnitManager : public engine::Component, public TolvekCore::Helpers::ITolvekObject {
 public:
  engine::AssetRef<UnitSettings> unitSettings;
  engine::Handle<UnitLocomotion> unitLocomotion;
  bool isPlayer = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("unitSettings", unitSettings);
    v("unitLocomotion", unitLocomotion);
    v("isPlayer", isPlayer);
  }

  float CurrentDistance = 0.0f;
  float CurrentSpeed = 0.0f;
  float CurrentScale = 0.0f;  // the fall test's sphere is half of it across; nothing sets it

  int InstanceID() const override { return _instanceId; }
  void SetInstanceID(int id) override { _instanceId = id; }

  void Initialize();
  void FireOnGameStateChanged(TolvekCore::Utility::GameState state);
  void StopAllMovement();
  void OpenMovement();
  engine::Sequence Jump(engine::Vector3 targetPosition, float rampOffset, bool changeCamera,
                        engine::TweenCallback onStart, engine::TweenCallback onComplete);
  engine::Tween Drop(engine::Vector3 targetPosition, engine::TweenCallback onStart,
                     engine::TweenCallback onComplete);
  void Hit(engine::TweenCallback backToPositiveSpeed);
  void Bump();
  void HitLevelEndColumn();
  void LevelEndSuccessAnim(engine::Transform* podiumPoint, engine::TweenCallback onArrived);
  void SpeedBoost(float power, float time);
  void OverrideSpeed(float speed, bool canOverride);
  void InitializeUnitLocomotionCostumeTransforms(engine::GameObject* rotationTransform,
                                                 engine::GameObject* gyroTransform);
  bool IsFall() const { return unitLocomotion && unitLocomotion->IsFall(); }
  bool IsStopped() const { return _stopped; }
  bool IsMoving() const { return _running; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  // The player's unit fell: the player hides its weapons and stops steering.
  void FireOnFall();
  void Subscribe();

  int _instanceId = 0;
  bool _stopped = false;
  bool _running = false;  // the per-frame function: one MoveForward a frame
  TolvekCore::Utility::GameStateSubscription _stateSubscription;
  engine::ListenerId _fallListener;
  engine::TweenCallback _jumpOnStart;
  engine::Sequence _lastJump;
  engine::Tween _lastDrop;
};

}  // namespace TolvekGame::Units
