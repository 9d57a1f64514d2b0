/*
 * Registers from a static's initialiser, which C++ runs once even when threads race to it, so
 * later calls skip the lambda and reach no RegisterComponent.
 */
#include "engine/physics/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayerField.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void RegisterPhysicsTypes() {
  static const bool registered = [] {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<RigidBody>("RigidBody");
    return true;
  }();
  (void)registered;
}

}  // namespace engine
