#include "game/presentation/PresentationTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/core/bindings/AudioManagerEventBindings.h"
#include "game/core/bindings/HapticManagerEventBindings.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraConstructor.h"
#include "game/presentation/HapticManager.h"
#include "game/presentation/ManualCameraManager.h"
#include "game/presentation/SfxData.h"
#include "game/presentation/StateDrivenCameraManager.h"

namespace TolvekGame {

void RegisterPresentationTypes() {
  static const bool registered = [] {
    using namespace TolvekCore;
    engine::RegisterComponent<Managers::AudioManager>("AudioManager");
    engine::RegisterComponent<Managers::HapticManager>("HapticManager");
    engine::RegisterComponent<Managers::CameraConstructor>("CameraConstructor");
    engine::RegisterComponent<Managers::StateDrivenCameraManager>("StateDrivenCameraManager");
    engine::RegisterComponent<Managers::ManualCameraManager>("ManualCameraManager");
    engine::RegisterDataAsset<Audio::SfxData>("SfxData");
    engine::RegisterDataAsset<AudioManagerEventBindings>("AudioManagerEventBindings");
    engine::RegisterDataAsset<HapticManagerEventBindings>("HapticManagerEventBindings");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame
