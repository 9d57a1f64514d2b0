#pragma once
// What a collision callback receives: the other side of the contact and where it touched.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;

struct Collision {
  Collider* collider = nullptr;    // the other collider
  RigidBody* rigidBody = nullptr;  // the other collider's attached rigid body, if any
  Vector3 point;                   // a contact point in world space
  Vector3 normal;                  // from the other collider toward the receiver
  Vector3 relativeVelocity;        // the receiver's velocity minus the other's, at first touch

  GameObject& GetGameObject() const;
};

}  // namespace engine
