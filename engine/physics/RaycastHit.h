#pragma once
// The result of a ray or sphere cast.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class RigidBody;

// Whether a query reports trigger volumes.
enum class QueryTriggerInteraction : uint8_t { Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  RigidBody* rigidBody = nullptr;  // the collider's attached rigid body, if any
  Vector3 point;                   // on the collider's surface
  Vector3 normal;                  // the surface normal there
  float distance = 0.0f;           // how far the ray or sphere travelled
};

}  // namespace engine
