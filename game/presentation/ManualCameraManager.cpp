/*
 * Switches between virtual cameras by activating one game object and deactivating the rest. The
 * recorded state and the active camera are separate: ChangeCameraState touches only the cameras,
 * while the aspect ratio placement works on the recorded state.
 */
#include "game/presentation/ManualCameraManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace TolvekCore::Managers {

void ManualCameraManager::Construct() {
  SetUpMainCamera();
  SetCurrentState(TolvekCameraState::Preparing);
  ChangeCameraState(TolvekCameraState::Preparing);
}

void ManualCameraManager::SetCurrentState(TolvekCameraState state) {
  _currentState = state;
  ChangeCameraState(state);
}

void ManualCameraManager::ChangeCameraState(TolvekCameraState camState) {
  // Looked up before anything is switched, so an unknown state leaves the present camera on.
  const engine::Handle<engine::VirtualCamera>* chosen = cameraDict.Find(camState);
  if (!chosen) {
    engine::Log::Error("Camera",
                       std::string(CameraStateName(camState)) + " camera state not found.");
    return;
  }
  for (auto& [state, camera] : cameraDict) {
    if (camera) camera->GetGameObject().SetActive(state == camState);
  }
}

void ManualCameraManager::ChangeCameraStateWithAutoAspectRatio(TolvekCameraState cameraType) {
  // Recorded first, because the placement below finds its camera through _currentState; otherwise
  // it would place the previous state's camera.
  _currentState = cameraType;
  ChangeCameraState(cameraType);
  UpdateCameraFollowOffsetForAspectRatio();
}

void ManualCameraManager::UpdateCameraFollowOffsetForAspectRatio() {
  const engine::Handle<engine::VirtualCamera>* camera = cameraDict.Find(_currentState);
  // A state with no dictionary entry passes a null camera on to the placement.
  PlaceForAspectRatio(aspectRatioValuesMap, _currentState, camera ? camera->Get() : nullptr);
}

engine::VirtualCamera* ManualCameraManager::GetCameraByState(TolvekCameraState state) const {
  const engine::Handle<engine::VirtualCamera>* camera = cameraDict.Find(state);
  if (!camera) {
    engine::Log::Error("Camera", std::string(CameraStateName(state)) + " state not found.");
    return nullptr;
  }
  return camera->Get();
}

}  // namespace TolvekCore::Managers
