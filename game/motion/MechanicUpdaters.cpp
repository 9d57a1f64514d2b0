/*
 * Passes engine ticks to a bound mechanic: each subclass overrides one engine callback and picks
 * the delta time that matches it.
 */
#include "game/motion/MechanicUpdaters.h"

#include "engine/scene/World.h"
#include "game/motion/MechanicBase.h"

namespace TolvekCore::CoreMechanics {

void MechanicUpdaterBase::Init(MechanicBase& mechanicBase) {
  if (_isInitialized) return;
  _isInitialized = true;
  myMechanic = &mechanicBase;
}

void MechanicUpdaterBase::Tick(float timeDelta) {
  // Resolved afresh on every tick, since the mechanic can go before its updater does.
  if (MechanicBase* mechanic = myMechanic.Get()) mechanic->Tick(timeDelta);
}

void MechanicNormalUpdater::Update() {
  Tick(GetWorld().GetClock().DeltaTime());
}

void MechanicFixedUpdater::FixedUpdate() {
  Tick(GetWorld().GetClock().FixedDeltaTime());
}

void MechanicLateUpdater::LateUpdate() {
  Tick(GetWorld().GetClock().DeltaTime());
}

}  // namespace TolvekCore::CoreMechanics
