/*
 * Gives physics tests a live world and shortcuts that create a named object, attach a collider or
 * body and set its fields. A test places its objects, advances the world with Step and then reads
 * either the colliders and bodies directly or the shared log. Recorders keep a reference to that
 * log, so lines from several objects land in one list in the order the callbacks ran, and tests
 * compare the order as well as the content.
 */
#pragma once
// A world with physics and helpers to place colliders in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace physics_test {

using engine::Vector3;

constexpr float kStep = 0.02f;

// Writes every physics callback and frame tick its object receives into a shared log.
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::vector<std::string>& log) : _log(log) {}
  void OnTriggerEnter(engine::Collider& other) override { Write("enter", other); }
  void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }
  void OnCollisionEnter(const engine::Collision& c) override { Write("hit", *c.collider); }
  void OnCollisionExit(const engine::Collision& c) override { Write("part", *c.collider); }

 private:
  void Write(const char* what, engine::Collider& other) {
    // The receiver's name comes first: a door that is told about a bullet writes "door enter
    // bullet", and the bullet's own line reads "bullet enter door".
    _log.push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
  }
  std::vector<std::string>& _log;
};

class PhysicsTest : public ::testing::Test {
 protected:
  engine::GameObject* Object(const std::string& name, Vector3 position,
                             engine::Transform* parent = nullptr) {
    engine::GameObject* o = world.CreateObject(name, parent);
    o->GetTransform().SetPosition(position);
    return o;
  }
  engine::BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size,
                           bool trigger = false) {
    auto* box = Object(name, position)->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }
  engine::SphereCollider* Sphere(const std::string& name, Vector3 position, float radius,
                                 bool trigger = false) {
    auto* sphere = Object(name, position)->AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return sphere;
  }
  engine::RigidBody* Kinematic(engine::GameObject& o) {
    auto* body = o.AddComponent<engine::RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    return body;
  }
  void Record(engine::GameObject& o) { o.AddComponent<Recorder>(log); }
  // Advances kStep seconds per frame, so Step(50) simulates one second.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world.RunFrame(kStep);
  }
  void Move(engine::Component& c, Vector3 position) { c.GetTransform().SetPosition(position); }

  engine::World world;
  // Must stay below world: members are initialised in declaration order and this one needs a
  // constructed world.
  engine::PhysicsWorld& physics = engine::PhysicsWorld::GetOrAdd(world);
  std::vector<std::string> log;
};

}  // namespace physics_test
