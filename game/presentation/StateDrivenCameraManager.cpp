/*
 * Selects the live virtual camera by cross-fading an animator to the state's name, and sets
 * targets and blend time on the rig. CurrentState is the shared record GetCameraByState falls back
 * on, so a call without a state gives a different camera before and after a change. Construct has
 * to come first, since it finds the rig and fills the camera list. The timed calls turn their
 * targets into handles and start routines that wait, switch states and fire the camera events.
 */
#include "game/presentation/StateDrivenCameraManager.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/presentation/DrivenCameraRigHelper.h"

namespace TolvekCore::Managers {

namespace {
engine::Transform* TransformOf(const engine::Handle<engine::GameObject>& object) {
  return object ? &object->GetTransform() : nullptr;
}
// The routines hold their targets as handles because they outlive the call that started them;
// TransformOf then gives null if the object is gone after a wait.
engine::Handle<engine::GameObject> ObjectOf(engine::Transform* transform) {
  return transform ? &transform->GetGameObject() : nullptr;
}
}  // namespace

void StateDrivenCameraManager::Construct() {
  _rig = GetComponent<engine::StateDrivenCamera>();
  _animator = GetComponent<engine::Animator>();
  SetUpMainCamera();
  // Clearing first keeps a repeated Construct from listing the cameras twice.
  _cameras.clear();
  for (engine::Transform* child : GetTransform().Children()) {
    // Children without a virtual camera take no index. With children camera A, a light and camera
    // B, B is camera 1, so the order of the cameras alone has to match the numbering of the
    // states.
    if (auto* camera = child->GetGameObject().GetComponent<engine::VirtualCamera>()) {
      _cameras.push_back(camera);
    }
  }
  ChangeCameraState(TolvekCameraState::Preparing);
}

void StateDrivenCameraManager::CrossFade(TolvekCameraState state) {
  // The animator's own fade lasts 0 seconds; the visible transition is the rig's blend.
  if (_animator) _animator->CrossFade(std::string(CameraStateName(state)), 0.0f, 0);
}

void StateDrivenCameraManager::ChangeCameraState(TolvekCameraState camState) {
  CurrentState = camState;
  CrossFade(camState);
}

void StateDrivenCameraManager::ChangeEaseInOutTime(float time) {
  DrivenCameraRigHelper::ChangeEaseInOutTime(*_rig, time);
}

void StateDrivenCameraManager::ChangeCameraFollow(TolvekCameraState cameraState,
                                                  engine::Transform* target) {
  // The state must have a child camera, because the looked-up pointer is dereferenced here.
  DrivenCameraRigHelper::SetFollowForSingleCamera(*GetCameraByState(cameraState), target);
  // The rig's own target serves the cameras nobody gave one (the ramp and podium cameras).
  if (!_rig->follow) DrivenCameraRigHelper::SetAllFollowTarget(*_rig, target);
}

void StateDrivenCameraManager::ChangeCameraLookAt(TolvekCameraState cameraState,
                                                  engine::Transform* target) {
  DrivenCameraRigHelper::SetLookAtForSingleCamera(*GetCameraByState(cameraState), target);
}

engine::VirtualCamera* StateDrivenCameraManager::GetCameraByState(
    std::optional<TolvekCameraState> state) const {
  const auto index = static_cast<size_t>(state.value_or(CurrentState));
  // With three cameras, state number 2 gives the last one and 3 gives null. A negative number
  // turns into a huge size_t and gives null as well.
  return index < _cameras.size() ? _cameras[index] : nullptr;
}

void StateDrivenCameraManager::ChangeForcedCameraState(TolvekCameraState camState,
                                                       engine::Transform* target, bool saveOffset) {
  ChangeCameraState(camState);
  // The zero stays in force for later state changes until ChangeEaseInOutTime or a timed sequence
  // sets another blend time.
  _rig->defaultBlendTime = 0.0f;
  if (!target) target = TransformOf(_rig->follow);
  engine::VirtualCamera* camera = GetCameraByState(camState);
  // With nothing to place or no place to put it, the state change and the zero blend time still
  // stand.
  if (!target || !camera) return;
  if (saveOffset) {
    // A target at (0, 0, 5) and a follow offset of (0, 3, -6) put the camera at (0, 3, -1).
    camera->ForceCameraPosition(target->Position() + camera->followOffset,
                                camera->GetTransform().Rotation());
  } else {
    camera->ForceCameraPosition(target->Position(), target->Rotation());
  }
}

void StateDrivenCameraManager::ChangeForcedCameraState(TolvekCameraState camState) {
  // CurrentState keeps its old value, so GetCameraByState without an argument goes on answering
  // for the earlier state; the camera to warp is therefore looked up by camState.
  CrossFade(camState);
  if (engine::VirtualCamera* camera = GetCameraByState(camState)) {
    DrivenCameraRigHelper::WarpCamera(*_rig, *camera, TransformOf(_rig->follow));
  }
}

void StateDrivenCameraManager::ChangeCameraStateWithAutoAspectRatio(TolvekCameraState camState) {
  // The state is recorded first because the update below reads both CurrentState and the camera
  // that belongs to it.
  CurrentState = camState;
  UpdateCameraFollowOffsetForAspectRatio();
}

void StateDrivenCameraManager::UpdateCameraFollowOffsetForAspectRatio() {
  PlaceForAspectRatio(aspectRatioValuesMap, CurrentState, GetCameraByState());
}

void StateDrivenCameraManager::ChangeCameraFollowForAWhile(TolvekCameraState state,
                                                           engine::Transform* target,
                                                           float betweenTime, float easeInOutTime,
                                                           TolvekCameraState returnState) {
  StopAllRoutines();
  StartRoutine(HoldForAWhile(HoldKind::Follow, state, ObjectOf(target), betweenTime, easeInOutTime,
                             returnState));
}

void StateDrivenCameraManager::ChangeCameraAimForAWhile(TolvekCameraState state,
                                                        engine::Transform* target,
                                                        float betweenTime, float easeInOutTime,
                                                        TolvekCameraState returnState) {
  StopAllRoutines();
  StartRoutine(HoldForAWhile(HoldKind::Aim, state, ObjectOf(target), betweenTime, easeInOutTime,
                             returnState));
}

void StateDrivenCameraManager::ChangeCameraStateInTime(
    TolvekCameraState firstState, TolvekCameraState secondState, float betweenTime,
    engine::Transform* target, float initialEaseInOutTime, float initialWaitTime,
    bool setSecondStateTarget, engine::Transform* secondStateTarget) {
  StartRoutine(StatesInTime(firstState, secondState, betweenTime, ObjectOf(target),
                            initialEaseInOutTime, initialWaitTime, setSecondStateTarget,
                            ObjectOf(secondStateTarget)));
}

// With easeInOutTime 0.5 and betweenTime 2, the state changes at 0 s, the arrival events fire at
// 0.5 s, the return starts at 2.5 s and the closing events fire at 3 s. Follow holds fire the
// target event before the state event, aim holds the other way round.
engine::Routine StateDrivenCameraManager::HoldForAWhile(HoldKind kind, TolvekCameraState state,
                                                        engine::Handle<engine::GameObject> target,
                                                        float betweenTime, float easeInOutTime,
                                                        TolvekCameraState returnState) {
  const float blendTime = _rig->defaultBlendTime;
  // This is the camera of the state still current at this point, as ChangeCameraState runs further
  // down.
  if (engine::VirtualCamera* camera = GetCameraByState()) {
    if (kind == HoldKind::Follow) {
      camera->SetFollow(TransformOf(target));
    } else {
      camera->SetLookAt(TransformOf(target));
    }
  }
  _rig->defaultBlendTime = easeInOutTime;
  ChangeCameraState(state);
  co_await engine::WaitSeconds{easeInOutTime};
  if (kind == HoldKind::Follow) {
    FireOnCameraAtNewFollowTarget();
    FireOnCameraNewState();
  } else {
    FireOnCameraNewState();
    FireOnCameraAtNewAimTarget();
  }
  co_await engine::WaitSeconds{betweenTime};
  ChangeCameraState(returnState);
  co_await engine::WaitSeconds{easeInOutTime};
  if (kind == HoldKind::Follow) {
    FireOnCameraAtOldFollowTarget();
    FireOnCameraOldState();
  } else {
    FireOnCameraOldState();
    FireOnCameraAtOldAimTarget();
  }
  // Restored only after the return blend has had its time; set any earlier, the old value could
  // change the length of that blend.
  _rig->defaultBlendTime = blendTime;
}

engine::Routine StateDrivenCameraManager::StatesInTime(
    TolvekCameraState firstState, TolvekCameraState secondState, float betweenTime,
    engine::Handle<engine::GameObject> target, float initialEaseInOutTime, float initialWaitTime,
    bool setSecondStateTarget, engine::Handle<engine::GameObject> secondStateTarget) {
  // Taken before the first switch, since afterwards the same call would give the camera of
  // firstState. It is kept as a handle because the camera may be destroyed during the waits.
  engine::VirtualCamera* active = GetCameraByState();
  engine::Handle<engine::VirtualCamera> activeCamera = active;
  if (active)
    DrivenCameraRigHelper::SetFollowAndLookAtForSingleCamera(*active, TransformOf(target));
  _rig->defaultBlendTime = initialEaseInOutTime;
  co_await engine::WaitSeconds{initialWaitTime};
  ChangeCameraState(firstState);
  co_await engine::WaitSeconds{initialEaseInOutTime};
  // The separate flag lets a caller pass a null second target on purpose, which clears follow and
  // aim; without the flag the first target stays.
  if (setSecondStateTarget && activeCamera) {
    DrivenCameraRigHelper::SetFollowAndLookAtForSingleCamera(*activeCamera,
                                                             TransformOf(secondStateTarget));
  }
  FireOnCameraNewState();
  co_await engine::WaitSeconds{betweenTime};
  ChangeCameraState(secondState);
  co_await engine::WaitSeconds{initialEaseInOutTime};
  // A fixed half second on top of the blend. With initialWaitTime 1, initialEaseInOutTime 0.5 and
  // betweenTime 2, the first state starts at 1 s, the second at 3.5 s, and the closing event fires
  // at 4.5 s.
  co_await engine::WaitSeconds{0.5f};
  FireOnCameraOldState();
}

}  // namespace TolvekCore::Managers
