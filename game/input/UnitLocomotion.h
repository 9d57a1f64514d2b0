#pragma once
// A runner's forward motion: speed approaching its target with the acceleration (it rests up to
// one acceleration step below the target), the backwards knock after a hit, speed boosts and
// overrides, the fall over a road gap (EmptyRoad), the roll of the model, and the vertical tweens
// of jumps, drops and bumps. Sideways motion is the swerve controller's.
//
// Speed boosts: each boost raises the target speed by its power and triples the acceleration for
// its time (on the unscaled clock), and when it ends it takes back only its own change, so
// overlapping boosts end with the unit at its base values.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/input/UnitSettings.h"
#include "game/presentation/SfxData.h"

namespace TolvekGame::Units {

class UnitManager;

class UnitComponent : public engine::Component {
 public:
  bool IsConstructed() const { return _isConstructed; }
  virtual void Construct(UnitSettings* unitSettings, UnitManager* unitManager) = 0;

 protected:
  bool _isConstructed = false;
};

struct MoveResult {
  float distance = 0.0f;
  float speed = 0.0f;
};

class UnitLocomotion : public UnitComponent {
 public:
  static constexpr float kBoostAccelerationFactor = 3.0f;

  bool overrideUnitSpeed = false;
  float unitSpeed = 10.0f;
  engine::Handle<engine::GameObject> moveTransform;
  engine::Handle<engine::GameObject> checkTransform;
  engine::Handle<engine::GameObject> rotationTransform;
  float jumpDuration = 2.0f;  // seconds at the settings' move speed
  float dropDuration = 1.0f;
  engine::AssetRef<UnitBumpEffectSettings> bumpSettings;
  // Sfx, both optional.
  engine::AssetRef<TolvekCore::Audio::SfxData> fallSfxData;
  engine::AssetRef<TolvekCore::Audio::SfxData> jumpSfxData;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("overrideUnitSpeed", overrideUnitSpeed);
    v("unitSpeed", unitSpeed);
    v("moveTransform", moveTransform);
    v("checkTransform", checkTransform);
    v("rotationTransform", rotationTransform);
    v("jumpDuration", jumpDuration);
    v("dropDuration", dropDuration);
    v("bumpSettings", bumpSettings);
    v("fallSfxData", fallSfxData);
    v("jumpSfxData", jumpSfxData);
  }

  // Invoked once, when a fall starts.
  engine::CallbackList<> OnFalling;

  void Construct(UnitSettings* settings, UnitManager* manager) override;
  MoveResult MoveForward();
  void SpeedBoost(float power, float time);
  engine::Sequence Jump(engine::Vector3 targetPosition, float rampOffset);
  engine::Tween Drop(engine::Vector3 targetPosition);
  void Bump();
  // Knocks the unit backwards; the callback runs once when its speed turns positive again.
  void HitSomething(engine::TweenCallback backToPositiveSpeed);
  void HitLevelEndColumn();
  void LevelEndSuccessAnim(engine::Transform* podiumPoint, engine::TweenCallback onArrived);
  void OverrideSpeed(float newSpeed, bool canOverride);
  void InitializeCostumeTransforms(engine::GameObject* rotTransform, engine::GameObject* gyroT);
  void SetVerticalRotationValue();
  void CheckFallArea();
  void RotateUnitByRadiusAndSpeed();
  bool IsFall() const { return _isFall; }

  float MoveSpeed() const { return _moveSpeed; }
  float Acceleration() const { return _acceleration; }
  float CurrentSpeed() const { return _currentSpeed; }
  engine::Vector3 DropDirection() const { return _dropDirection; }

  void OnDisable() override;

 private:
  float ReferenceSpeed() const;
  // The duration scaled by reference speed over move speed when they differ by more than 0.01.
  float ScaledDuration(float duration) const;
  void SetMoveY(float y);
  void EndBoost(int boostId);

  UnitSettings* _settings = nullptr;
  UnitManager* _manager = nullptr;
  float _moveSpeed = 0.0f;
  float _acceleration = 0.0f;
  float _negativeSpeed = 0.0f;
  float _currentSpeed = 0.0f;
  bool _negativeSpeedFlag = false;
  engine::TweenCallback _onBackToPositiveSpeed;
  engine::Vector3 _dropDirection;
  float _rollRateScale = 0.0f;
  float _rollRate = 0.0f;
  float _radius = 1.0f;
  bool _isFall = false;
  bool _overrideSpeed = false;
  float _overrideSpeedValue = 0.0f;

  // Boosts running now, each with its power; the values before the first of them.
  struct ActiveBoost {
    int id;
    float power;
  };
  std::vector<ActiveBoost> _boosts;
  int _nextBoostId = 0;
  float _baseMoveSpeed = 0.0f;
  float _baseAcceleration = 0.0f;

  engine::TweenCallback _onArrivedAtPodium;
  engine::Handle<engine::GameObject> _podiumPoint;

  engine::Sequence _jumpSequence;
  engine::Tween _dropTween;
  engine::Sequence _bumpSequence;
};

}  // namespace TolvekGame::Units
