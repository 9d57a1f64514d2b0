/*
 * Positions a virtual camera to suit the screen shape. PlaceForAspectRatio looks up the values for
 * a state, and Closest picks the entry whose ratio is nearest the main camera's aspect.
 * SetUpMainCamera has to run first for that aspect to count; without a main camera, 1 is used.
 */
#include "game/presentation/CameraManagerBase.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/GameObject.h"

namespace TolvekCore::Managers {

const AspectRatioData& AspectRatioValues::Closest(float aspect) const {
  const AspectRatioData* best = &aspect1;
  for (const AspectRatioData* data : GetAllAspectData()) {
    // The strict comparison keeps the current choice on a tie: at aspect 1.75, ratios 1.5 and 2
    // are both 0.25 away, so whichever was chosen first stays.
    if (std::fabs(aspect - data->ratio) < std::fabs(aspect - best->ratio)) best = data;
  }
  return *best;
}

void CameraManagerBase::SetUpMainCamera() {
  _mainCamera = engine::Camera::Main();
  if (engine::Camera* camera = _mainCamera.Get()) {
    engine::GameObject& object = camera->GetGameObject();
    if (!object.GetComponent<engine::CameraBrain>()) object.AddComponent<engine::CameraBrain>();
  }
}

void CameraManagerBase::PlaceForAspectRatio(const AspectRatioMap& map, TolvekCameraState state,
                                            engine::VirtualCamera* camera) const {
  const AspectRatioValues* values = map.Find(state);
  if (!values) {
    engine::Log::Debug(
        "Camera", "Cannot find " + std::string(CameraStateName(state)) + " camera aspect ratio");
    return;
  }
  const float aspect = _mainCamera ? _mainCamera->Aspect() : 1.0f;
  if (camera) camera->GetTransform().SetPosition(values->Closest(aspect).Position());
}

}  // namespace TolvekCore::Managers
