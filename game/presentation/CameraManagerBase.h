#pragma once
// The base of both camera managers: the aspect-position choice and the six events of the timed
// sequences (raised with no arguments; nothing in the game listens to them).
#include "engine/assets/SerializedDictionary.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/ManagerBase.h"
#include "game/core/ManagerEvent.h"
#include "game/presentation/CameraTypes.h"

namespace TolvekCore::Managers {

class CameraManagerBase : public ManagerBase {
 public:
  using AspectRatioMap = engine::SerializedDictionary<TolvekCameraState, AspectRatioValues>;

  ManagerEvent<> OnCameraAtNewFollowTarget{"OnCameraAtNewFollowTarget"};
  ManagerEvent<> OnCameraAtOldFollowTarget{"OnCameraAtOldFollowTarget"};
  ManagerEvent<> OnCameraAtNewAimTarget{"OnCameraAtNewAimTarget"};
  ManagerEvent<> OnCameraAtOldAimTarget{"OnCameraAtOldAimTarget"};
  ManagerEvent<> OnCameraAtNewState{"OnCameraAtNewState"};
  ManagerEvent<> OnCameraAtOldState{"OnCameraAtOldState"};

  void FireOnCameraAtNewFollowTarget() { OnCameraAtNewFollowTarget.Invoke(); }
  void FireOnCameraAtOldFollowTarget() { OnCameraAtOldFollowTarget.Invoke(); }
  void FireOnCameraAtNewAimTarget() { OnCameraAtNewAimTarget.Invoke(); }
  void FireOnCameraAtOldAimTarget() { OnCameraAtOldAimTarget.Invoke(); }
  void FireOnCameraNewState() { OnCameraAtNewState.Invoke(); }
  void FireOnCameraOldState() { OnCameraAtOldState.Invoke(); }

  engine::Camera* MainCamera() const { return _mainCamera.Get(); }

 protected:
  // Remembers the scene's main camera and gives it the brain that shows the live virtual camera.
  void SetUpMainCamera();
  // Moves `camera` to the position authored for `state` and the main camera's screen shape;
  // without an entry for the state, says so on the debug log and leaves the camera.
  void PlaceForAspectRatio(const AspectRatioMap& map, TolvekCameraState state,
                           engine::VirtualCamera* camera) const;

  engine::Handle<engine::Camera> _mainCamera;
};

}  // namespace TolvekCore::Managers
