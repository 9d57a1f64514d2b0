/*
 * Builds the camera manager in Construct and forwards the two later initialisation phases to it.
 * With creation switched off, no template, or an instance without a CameraManagerBase, the handle
 * stays empty and both phases do nothing.
 */
#include "game/presentation/CameraConstructor.h"

#include "engine/scene/GameObject.h"

namespace TolvekCore::Managers {

void CameraConstructor::Construct() {
  MakeSingleton<CameraConstructor>();
  if (dontCreateCameraManager || !cameraManagerBlueprint) return;
  engine::GameObject* object = cameraManagerBlueprint.Instantiate(GetWorld());
  if (!object) return;
  _cameraManager = object->GetComponent<CameraManagerBase>();
  if (_cameraManager) _cameraManager->Construct();
}

void CameraConstructor::StartInitialization() {
  if (_cameraManager) _cameraManager->StartInitialization();
}

void CameraConstructor::EndInitialization() {
  if (_cameraManager) _cameraManager->EndInitialization();
}

}  // namespace TolvekCore::Managers
