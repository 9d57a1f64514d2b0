#pragma once
// The physics components a template can author, registered under their type names:
// BoxCollider, SphereCollider, CapsuleCollider and RigidBody.

namespace engine {

// Safe to call any number of times; the first call registers.
void RegisterPhysicsTypes();

}  // namespace engine
