/*
 * Runs a mechanic's life as a set of flags that gate each transition. Awake either registers the
 * mechanic with the manager or attaches an updater component for the chosen tick. The engine
 * callbacks then start a self-managed mechanic at the moment its init type names. Init binds the
 * updater and runs the subclass hooks, after which ticks reach MTick only while the mechanic is
 * running.
 */
#include "game/motion/MechanicBase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/motion/CoreMechanicsManager.h"
#include "game/motion/MechanicUpdaters.h"

namespace TolvekCore::CoreMechanics {

void MechanicBase::CreateManager() {
  CoreMechanicsManager::Create();
}

void MechanicBase::Awake() {
  if (!CoreMechanicsManager::Instance()) CreateManager();
  if (manageType == CoreMechanics::ManageType::Manager) {
    CoreMechanicsManager::Instance()->AddMechanic(*this);
    return;
  }
  engine::GameObject& object = GetGameObject();
  switch (updateType) {
    case CoreMechanics::UpdateType::None:
      // With no updater InitsItselfOn stays false, so even InitManuel does nothing; a direct
      // Init() is needed, and the ticks must come from elsewhere.
      break;
    case CoreMechanics::UpdateType::Normal:
      mechanicUpdaterBase = object.AddComponent<MechanicNormalUpdater>();
      break;
    case CoreMechanics::UpdateType::Fixed:
      mechanicUpdaterBase = object.AddComponent<MechanicFixedUpdater>();
      break;
    case CoreMechanics::UpdateType::Late:
      mechanicUpdaterBase = object.AddComponent<MechanicLateUpdater>();
      break;
    default:
      // A corrupt authored value: the mechanic stays without an updater and never starts itself.
      engine::Log::Error("Mechanics", "update type out of range on \"" + object.Name() +
                                          "\": " + std::to_string(static_cast<int>(updateType)));
      return;
  }
  // Must follow the switch, because the check requires an updater and Init binds it.
  if (InitsItselfOn(CoreMechanics::InitType::Awake)) Init();
}

void MechanicBase::OnEnable() {
  if (InitsItselfOn(CoreMechanics::InitType::Enable)) Init();
}

void MechanicBase::Start() {
  if (InitsItselfOn(CoreMechanics::InitType::Start)) Init();
}

void MechanicBase::OnDisable() {
  CoreMechanicsManager* manager = CoreMechanicsManager::Instance();
  if (manager && manageType == CoreMechanics::ManageType::Manager) manager->RemoveMechanic(*this);
}

bool MechanicBase::InitsItselfOn(CoreMechanics::InitType moment) const {
  return manageType == CoreMechanics::ManageType::Self && mechanicUpdaterBase && initType == moment;
}

void MechanicBase::Init() {
  if (_hasInitialized) return;
  // Set before the hooks run, so a nested Init() from MInit returns at once and a Begin() from
  // there is accepted.
  _hasInitialized = true;
  if (manageType == CoreMechanics::ManageType::Self && mechanicUpdaterBase) {
    mechanicUpdaterBase->Init(*this);
  }
  MInit();
  // MInit may already have called Begin(); the check keeps MBegin to a single call.
  if (!_hasBegan) {
    _hasBegan = true;
    MBegin();
  }
}

void MechanicBase::InitManuel() {
  if (InitsItselfOn(CoreMechanics::InitType::Manually)) Init();
}

void MechanicBase::Begin() {
  if (!_hasInitialized || _hasBegan) return;
  _hasBegan = true;
  MBegin();
}

void MechanicBase::Stop() {
  if (!_hasInitialized || _hasStopped) return;
  // Nothing clears this flag, so a stop is final. A paused mechanic can be stopped too, but not
  // continued afterwards.
  _hasStopped = true;
  MStop();
}

void MechanicBase::Pause() {
  if (!_hasInitialized || _hasPaused || _hasStopped) return;
  _hasPaused = true;
  MPause();
}

void MechanicBase::Continue() {
  if (!_hasInitialized || !_hasPaused || _hasStopped) return;
  _hasPaused = false;
  MContinue();
}

void MechanicBase::Tick(float timeDelta) {
  if (IsRunning()) MTick(timeDelta);
}

}  // namespace TolvekCore::CoreMechanics
