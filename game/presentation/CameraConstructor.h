#pragma once
// Creates the game's camera manager from its template at start-up and passes the initialisation
// phases on to it.
#include "engine/scene/Handle.h"
#include "game/core/Blueprint.h"
#include "game/presentation/CameraManagerBase.h"

namespace TolvekCore::Managers {

class CameraConstructor : public ManagerBase {
 public:
  Blueprint cameraManagerBlueprint;
  bool dontCreateCameraManager = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("cameraManagerBlueprint", cameraManagerBlueprint);
    v("dontCreateCameraManager", dontCreateCameraManager);
  }

  CameraManagerBase* CameraManager() const { return _cameraManager.Get(); }

  // Instantiates the template at the scene root and constructs its manager at once.
  void Construct() override;
  void StartInitialization() override;
  void EndInitialization() override;

 private:
  engine::Handle<CameraManagerBase> _cameraManager;
};

}  // namespace TolvekCore::Managers
