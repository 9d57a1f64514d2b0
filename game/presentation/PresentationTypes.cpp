/*
 * Registers component and data asset classes under string names, once per run. The whole list sits
 * in a lambda that initialises a function-local static, so the first call does the work and later
 * calls find it done. The templates are given each concrete class, which is why the headers of all
 * of them are included here.
 */
#include "game/presentation/PresentationTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/AudioManagerEventBindings.h"
#include "game/presentation/CameraConstructor.h"
#include "game/presentation/CameraRigShaker.h"
#include "game/presentation/CloseEffector.h"
#include "game/presentation/HapticManager.h"
#include "game/presentation/HapticManagerEventBindings.h"
#include "game/presentation/HitEffector.h"
#include "game/presentation/ManualCameraManager.h"
#include "game/presentation/PositionPattern.h"
#include "game/presentation/ProgressSliderController.h"
#include "game/presentation/SfxData.h"
#include "game/presentation/StateDrivenCameraManager.h"
#include "game/util/Coin.h"
#include "game/util/CoinSpawner.h"
#include "game/util/FloatingNumber.h"

namespace TolvekGame {

void RegisterPresentationTypes() {
  // The language makes this initialisation run once even if several threads arrive together; the
  // others wait for it. If a registration throws, the static stays uninitialised and the next call
  // starts again from the first entry.
  static const bool registered = [] {
    using namespace TolvekCore;
    engine::RegisterComponent<Managers::AudioManager>("AudioManager");
    engine::RegisterComponent<Managers::HapticManager>("HapticManager");
    engine::RegisterComponent<Managers::CameraConstructor>("CameraConstructor");
    engine::RegisterComponent<Managers::StateDrivenCameraManager>("StateDrivenCameraManager");
    engine::RegisterComponent<Managers::ManualCameraManager>("ManualCameraManager");
    // Spelled out in full because this class lives outside TolvekCore, the namespace opened above.
    engine::RegisterComponent<Game::Systems::HitNumberSystem::CameraRigShaker>("CameraRigShaker");
    engine::RegisterComponent<Essential::ProgressSliderController>("ProgressSliderController");
    engine::RegisterComponent<Effects::CloseEffector>("CloseEffector");
    engine::RegisterComponent<Effects::HitEffector>("HitEffector");
    engine::RegisterComponent<Effects::PositionPattern>("PositionPattern");
    // The coin spawner and the floating numbers it holds (game/util) serve the hit numbers.
    engine::RegisterComponent<Essential::CoinSpawner>("CoinSpawner");
    engine::RegisterComponent<Essential::Coin>("Coin");
    engine::RegisterComponent<Essential::FloatingNumber>("FloatingNumber");
    // From here on the entries are data assets, registered through a different template from the
    // components above.
    engine::RegisterDataAsset<Essential::CoinSpawnerData>("CoinSpawnerData");
    engine::RegisterDataAsset<Audio::SfxData>("SfxData");
    engine::RegisterDataAsset<AudioManagerEventBindings>("AudioManagerEventBindings");
    engine::RegisterDataAsset<HapticManagerEventBindings>("HapticManagerEventBindings");
    // The value carries no meaning; the static just needs something to be initialised with.
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekGame
