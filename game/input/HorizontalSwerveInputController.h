#pragma once
// The steering: while a finger is held and dragged sideways, the target (the player's model
// holder) moves across the road between a left and a right bound, yaws toward the drag and back
// to straight when the drag stops. The sideways coordinate is placed on the road curve
// (CartesianGetter), so the target rides up a curved road's sides and rolls with its surface.
//
// It polls the pointer itself. A press starts the touch in its first frame; steering begins in
// the second, measured from the position at the press. A drag step is the pointer's whole 2D
// movement since the anchor (so a diagonal drag counts its full length), in the direction of its
// horizontal part; movements shorter than the dead zone leave the anchor where it is, so slow
// drags accumulate until they reach it. The per-pixel factor is for a 1080-pixel-wide screen and
// scales with the real width, so the same fraction of the screen moves the target as far.
//
// The return to straight runs as a tick-driven routine (at most one; starting it again restarts
// it), so a drag step allocates nothing.
#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/GameState.h"
#include "game/core/GameStateSubscription.h"
#include "game/core/UtilityTypes.h"
#include "game/input/HorizontalSwerveSettings.h"
#include "game/input/TouchEventArgs.h"
#include "game/motion/CartesianGetter.h"

namespace TolvekCore::InputSystem {

class HorizontalSwerveInputController : public engine::Component, public IInputController {
 public:
  static constexpr float DefaultScreenWidth = 1080.0f;

  // Global settings.
  engine::AssetRef<HorizontalSwerveSettings> swerveSettings;
  // Local settings.
  float xBound = 3.5f;
  bool canClamp = false;
  float clampBound = 0.0f;
  bool rotateObject = false;
  float rotateAngle = 0.0f;  // degrees; 0 becomes 30 at start when rotateObject is set
  float rotateBackToZeroSpeed = 5.0f;
  Utility::UpdateType updateType = Utility::UpdateType::Normal;
  Utility::InitType initOn = Utility::InitType::Start;
  // Transforms.
  engine::Handle<engine::GameObject> targetTransform;
  engine::Handle<engine::GameObject> parentTransform;  // its right is the drag direction
  engine::AssetRef<TolvekGame::Utility::CartesianGetter> cartesianGetter;
  // Per instance.
  bool changeLeftBound = false;
  bool changeRightBound = false;
  float leftBoundOverride = 0.0f;
  float rightBoundOverride = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("swerveSettings", swerveSettings);
    v("xBound", xBound);
    v("canClamp", canClamp);
    v("clampBound", clampBound);
    v("rotateObject", rotateObject);
    v("rotateAngle", rotateAngle);
    v("rotateBackToZeroSpeed", rotateBackToZeroSpeed);
    v("updateType", updateType);
    v("initOn", initOn);
    v("targetTransform", targetTransform);
    v("parentTransform", parentTransform);
    v("cartesianGetter", cartesianGetter);
    v("changeLeftBound", changeLeftBound);
    v("changeRightBound", changeRightBound);
    v("leftBoundOverride", leftBoundOverride);
    v("rightBoundOverride", rightBoundOverride);
  }

  // While set, the controller only keeps its anchors on the pointer and ends touches.
  bool DisableInput = false;
  bool TouchStarted = false;

  engine::CallbackList<> OnFirstTouch;
  engine::CallbackList<> OnEndedTouch;
  engine::CallbackList<> OnHoldingAndNotSwerving;
  engine::CallbackList<float> OnSwerveRight;  // the drag step's length in pixels
  engine::CallbackList<float> OnSwerveLeft;

  float XBound() const { return xBound; }
  void SetXBound(float bound) { xBound = bound; }
  float LeftBound() const { return changeLeftBound ? leftBoundOverride : -xBound; }
  float RightBound() const { return changeRightBound ? rightBoundOverride : xBound; }
  float MinDistanceToMove() const;
  float MinSwerveDelta() const;
  float CurrentScreenWidth() const { return _currentScreenWidth; }
  void SetCurrentPos(engine::Vector3 position) { _currentPosition = position; }
  engine::Vector3 CurrentPos() const { return _currentPosition; }
  TolvekGame::Utility::CartesianGetter* Cartesian() const { return cartesianGetter.Get(); }
  void SetCartesian(engine::AssetRef<TolvekGame::Utility::CartesianGetter> curve) {
    cartesianGetter = std::move(curve);
  }
  engine::Transform* TargetTransform() const;
  float RotateAngle() const { return rotateAngle; }
  void SetRotateAngle(float angle) { rotateAngle = angle; }
  float RotateBackToZeroSpeed() const { return rotateBackToZeroSpeed; }
  void SetRotateBackToZeroSpeed(float speed) { rotateBackToZeroSpeed = speed; }
  bool IsInitialized() const { return _initialized; }

  void DisableInputWithEventRegister() { DisableInput = true; }
  void EnableInputWithEventRegister(engine::Vector3 currentLocalPosToSet);
  void DisableInputByGameState(Utility::GameState state);
  void SetCartesianAfterChange();
  void SetCartesianSwervePosition(float currentXPos, float leftBound, float rightBound);
  void DisableInputMovements(engine::Vector2 currentTouchPos, bool disableRotation);
  void EndTouch(bool disableRotation);
  void Init() { _initialized = true; }

  // IInputController: an event-driven form of the polling; nothing subscribes it in this game.
  bool GetDisableInput() const override { return DisableInput; }
  void SetDisableInput(bool disable) override { DisableInput = disable; }
  bool GetTouchStarted() const override { return TouchStarted; }
  void SetTouchStarted(bool started) override { TouchStarted = started; }
  void StartTouch(const TouchEventArgs& args) override;
  void PerformingTouch(const TouchEventArgs& args) override;
  void EndTouch(const TouchEventArgs& args) override;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Subscribe();
  // The guards of the touch events: false (after their reset) during loading, with input
  // disabled or over the UI.
  bool AcceptsTouchEvent(engine::Vector2 position);
  // Anchors on the pointer, touch flags cleared: what the UI check and disabled input share.
  void ResetOverUI(engine::Vector2 position);
  bool IsRaycastHittingUIObject(engine::Vector2 position) const;
  void BeginTouch(engine::Vector2 position);
  void Move(engine::Vector2 position, float deltaTime);
  void PerformTouch(engine::Vector2 position, float deltaTime);
  void RotateTargetTransformAtYAxis(float endValue, float deltaTime);
  void RotateToZeroByYAxis();
  // One step of the return to straight; false once it has ended.
  bool RotateToZeroStep();
  float RotateToZeroDeltaTime() const;

  float _currentScreenWidth = DefaultScreenWidth;
  engine::Vector3 _currentPosition;
  engine::Vector2 _cachedCurrentTouchPosition;
  engine::Vector2 _cachedOldTouchPosition;
  bool _firstTouchReported = false;
  bool _touchStarted = false;
  bool _touchPerforming = false;
  bool _touchEnded = false;
  bool _initialized = false;
  bool _started = false;

  // The return to straight: running, and the frame or physics step it last stepped in.
  bool _rotatingToZero = false;
  int64_t _rotateStepMark = -1;
  int64_t _physicsSteps = 0;

  Utility::GameStateSubscription _stateSubscription;
};

}  // namespace TolvekCore::InputSystem
