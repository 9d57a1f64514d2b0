#include "game/motion/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/motion/AnimationMechanics.h"
#include "game/motion/AutoBasicRotation.h"
#include "game/motion/MechanicUpdaters.h"
#include "game/motion/Mover.h"
#include "game/motion/Rotator.h"
#include "game/motion/TargetFollower.h"

namespace TolvekCore::CoreMechanics {

void RegisterMotionTypes() {
  static const bool registered = [] {
    engine::RegisterComponent<Mover>("Mover");
    engine::RegisterComponent<Rotator>("Rotator");
    engine::RegisterComponent<AnimationMechanics::AnimationMover>("AnimationMover");
    engine::RegisterComponent<AnimationMechanics::AnimationRotator>("AnimationRotator");
    engine::RegisterComponent<AnimationMechanics::AnimationScaler>("AnimationScaler");
    engine::RegisterComponent<Helpers::AutoBasicRotation>("AutoBasicRotation");
    engine::RegisterComponent<Helpers::TargetFollower>("TargetFollower");
    // The tick drivers a mechanic or follower adds to its object when it starts. They are
    // registered so that live copies of running trees can be made; a copy's drivers are bound to
    // nothing and stay idle, since the copied mechanic adds its own when it starts.
    engine::RegisterComponent<MechanicNormalUpdater>("MechanicNormalUpdater");
    engine::RegisterComponent<MechanicFixedUpdater>("MechanicFixedUpdater");
    engine::RegisterComponent<MechanicLateUpdater>("MechanicLateUpdater");
    using Follower = Helpers::TargetFollower;
    engine::RegisterComponent<Follower::NormalUpdateFollower>("NormalUpdateFollower");
    engine::RegisterComponent<Follower::FixedUpdateFollower>("FixedUpdateFollower");
    engine::RegisterComponent<Follower::LateUpdateFollower>("LateUpdateFollower");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekCore::CoreMechanics
