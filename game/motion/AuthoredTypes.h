#pragma once
// Registers the motion toolkit's components under their type names: Mover, Rotator,
// AnimationMover, AnimationRotator, AnimationScaler, AutoBasicRotation and TargetFollower, and
// the tick drivers they add at run time.
namespace TolvekCore::CoreMechanics {

// Safe to call any number of times; the first call registers.
void RegisterMotionTypes();

}  // namespace TolvekCore::CoreMechanics
