#pragma once
// The input manager: turns the primary finger into the game's touch events (start, performing,
// end, each with a TouchEventArgs) and a first-touch event once per level. Touches over the UI, a
// second finger and everything while DisableInput is set are ignored. It also decides when the
// queued input is processed: each frame (Normal) or each physics step (Fixed); with Late or Empty
// nothing processes it.
//
// Two paths produce the events: the finger callbacks, subscribed in Construct (the one the game
// uses), and the TouchControls actions, set up only by InitializeAndSubscribeInputActionEvents.
#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "game/core/ManagerBase.h"
#include "game/core/ManagerEvent.h"
#include "game/core/UtilityTypes.h"
#include "game/input/TouchControls.h"
#include "game/input/TouchEventArgs.h"

namespace TolvekCore::Managers {

class InputManager : public ManagerBase {
 public:
  // The action asset the action path is built from.
  engine::AssetRef<InputSystem::InputActionAssetData> touchControlsAsset;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("touchControlsAsset", touchControlsAsset);
  }

  Utility::UpdateType UpdateType = Utility::UpdateType::Normal;
  InputSystem::TouchEventArgs TouchEventArgs;
  bool DisableInput = false;
  bool FirstTouchEnabled = false;

  ManagerEvent<> OnFirstTouch{"OnFirstTouch"};
  engine::Event<const InputSystem::TouchEventArgs&> OnStartTouch;
  engine::Event<const InputSystem::TouchEventArgs&> OnPerformingTouch;
  engine::Event<const InputSystem::TouchEventArgs&> OnEndTouch;

  void Construct() override;

  void InitializeAndSubscribeEnhancedTouchEvents();
  void DisableEnhancedTouch();
  void InitializeAndSubscribeInputActionEvents();
  void DisableInputAction();
  // Null until the action path is set up.
  InputSystem::TouchControls* Controls() const { return _touchControls.get(); }

  void StartTouch(const InputSystem::CallbackContext& context);
  void PerformedTouch(const InputSystem::CallbackContext& context);
  void EndTouch(const InputSystem::CallbackContext& context);

  void FingerDown(const engine::Finger& finger);
  void FingerTouching(const engine::Finger& finger);
  void FingerUp(const engine::Finger& finger);

  bool IsRaycastHittingUIObject(engine::Vector2 position) const;

  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;

 private:
  void FirstTouch(const InputSystem::TouchEventArgs& args);
  // The guards of a move or release: input on, one finger, a touch started, finger 0, no UI.
  bool AcceptsFollowUp(const engine::Finger& finger) const;
  const engine::Input& Fingers() const;
  void ProcessQueuedInput();
  void RaiseFromAction(double time, const char* logLine,
                       const engine::Event<const InputSystem::TouchEventArgs&>& event);

  std::unique_ptr<InputSystem::TouchControls> _touchControls;
  bool _touchStarted = false;
};

}  // namespace TolvekCore::Managers
