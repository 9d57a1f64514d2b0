/*
 * Turns the object on each update by rotateVector times the frame's time step, so 90 on one axis
 * is a quarter turn per second at any frame rate.
 */
#include "game/motion/AutoBasicRotation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace TolvekCore::Helpers {

void AutoBasicRotation::Update() {
  const float deltaTime = GetWorld().GetClock().DeltaTime();
  GetTransform().Rotate(rotateVector * deltaTime, rotateSpace == SpaceEnum::Local
                                                      ? engine::Space::Self
                                                      : engine::Space::World);
}

}  // namespace TolvekCore::Helpers
