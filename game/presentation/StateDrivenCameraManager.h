#pragma once
// The camera manager of the game: a state-driven rig on its own object whose animator's state
// names are the camera states; child camera i of the rig serves camera state i. Changing the
// state cross-fades the animator, and the rig blends to the new child over its default blend
// time. The timed sequences run as routines of this manager; the game itself never starts one.
#include <optional>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/StateDrivenCamera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "game/presentation/CameraManagerBase.h"

namespace TolvekCore::Managers {

class StateDrivenCameraManager : public CameraManagerBase {
 public:
  AspectRatioMap aspectRatioValuesMap;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("aspectRatioValuesMap", aspectRatioValuesMap);
  }

  TolvekCameraState CurrentState = TolvekCameraState::Preparing;
  const std::vector<engine::VirtualCamera*>& VirtualCameraList() const { return _cameras; }
  engine::StateDrivenCamera* StateDriven() const { return _rig.Get(); }
  // Kept for callers that ask; nothing assigns it.
  engine::VirtualCamera* CurrentCamera() const { return nullptr; }

  // Finds the rig and the animator, lists the rig's child cameras, gives the main camera its
  // brain and enters Preparing.
  void Construct() override;

  void ChangeCameraState(TolvekCameraState camState);
  void ChangeEaseInOutTime(float time);
  // Also makes the target the rig's own follow target while the rig has none, so cameras given
  // no target of their own follow it too.
  void ChangeCameraFollow(TolvekCameraState cameraState, engine::Transform* target);
  void ChangeCameraLookAt(TolvekCameraState cameraState, engine::Transform* target);
  // The camera of the state (the current one when absent), or null beyond the rig's children.
  engine::VirtualCamera* GetCameraByState(std::optional<TolvekCameraState> state = {}) const;

  // Switches and cuts: blend time 0, the state's camera put at the target (the rig's follow
  // target when null): at its position plus the camera's follow offset keeping the camera's
  // rotation with saveOffset, else at its position and rotation.
  void ChangeForcedCameraState(TolvekCameraState camState, engine::Transform* target,
                               bool saveOffset);
  // Cross-fades to the state without recording it and warps its camera to the rig's follow target.
  void ChangeForcedCameraState(TolvekCameraState camState);
  // Records the state and moves its camera to the position for the screen's shape; the animator
  // is not told.
  void ChangeCameraStateWithAutoAspectRatio(TolvekCameraState camState);
  void UpdateCameraFollowOffsetForAspectRatio();

  // Hold a new follow (or aim) target on `state` for a while, then return to `returnState` and
  // restore the blend time. Either stops the sequences running before it.
  void ChangeCameraFollowForAWhile(TolvekCameraState state, engine::Transform* target,
                                   float betweenTime, float easeInOutTime,
                                   TolvekCameraState returnState);
  void ChangeCameraAimForAWhile(TolvekCameraState state, engine::Transform* target,
                                float betweenTime, float easeInOutTime,
                                TolvekCameraState returnState);
  // Two states one after the other; does not stop other sequences.
  void ChangeCameraStateInTime(TolvekCameraState firstState, TolvekCameraState secondState,
                               float betweenTime, engine::Transform* target,
                               float initialEaseInOutTime, float initialWaitTime,
                               bool setSecondStateTarget, engine::Transform* secondStateTarget);

 private:
  enum class HoldKind { Follow, Aim };
  engine::Routine HoldForAWhile(HoldKind kind, TolvekCameraState state,
                                engine::Handle<engine::GameObject> target, float betweenTime,
                                float easeInOutTime, TolvekCameraState returnState);
  engine::Routine StatesInTime(TolvekCameraState firstState, TolvekCameraState secondState,
                               float betweenTime, engine::Handle<engine::GameObject> target,
                               float initialEaseInOutTime, float initialWaitTime,
                               bool setSecondStateTarget,
                               engine::Handle<engine::GameObject> secondStateTarget);
  void CrossFade(TolvekCameraState state);

  engine::Handle<engine::StateDrivenCamera> _rig;
  engine::Handle<engine::Animator> _animator;
  std::vector<engine::VirtualCamera*> _cameras;
};

}  // namespace TolvekCore::Managers
