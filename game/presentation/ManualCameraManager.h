#pragma once
// A camera manager without a rig: one virtual camera object per camera state, switched on alone.
#include "engine/scene/Handle.h"
#include "game/presentation/CameraManagerBase.h"

namespace TolvekCore::Managers {

class ManualCameraManager : public CameraManagerBase {
 public:
  AspectRatioMap aspectRatioValuesMap;
  engine::SerializedDictionary<TolvekCameraState, engine::Handle<engine::VirtualCamera>> cameraDict;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("aspectRatioValuesMap", aspectRatioValuesMap);
    v("cameraDict", cameraDict);
  }

  TolvekCameraState CurrentState() const { return _currentState; }
  // Records the state and switches to its camera.
  void SetCurrentState(TolvekCameraState state);

  void Construct() override;
  // Switches the state's camera on and every other camera of the dictionary off, without
  // recording the state; a state without a camera is logged as an error and changes nothing.
  void ChangeCameraState(TolvekCameraState camState);
  void ChangeCameraStateWithAutoAspectRatio(TolvekCameraState cameraType);
  void UpdateCameraFollowOffsetForAspectRatio();
  // Null, with an error on the log, for a state without a camera.
  engine::VirtualCamera* GetCameraByState(TolvekCameraState state) const;

 private:
  TolvekCameraState _currentState = TolvekCameraState::Preparing;
};

}  // namespace TolvekCore::Managers
