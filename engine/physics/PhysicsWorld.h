#pragma once
// The physics of one world: its colliders and rigid bodies, the physics step and the queries.
//
// A step integrates the dynamic bodies (gravity, forces, contacts with solid colliders), then
// finds the trigger pairs and touching solid pairs and compares them with the previous step's:
// every pair that began or ended becomes an enter or exit callback, delivered once the step is
// done, in this order: trigger exits, trigger enters, collision exits, collision enters, each in
// the order in which the pair's colliders were enabled. A pair counts only while at least one of
// its colliders has a rigid body (for a solid pair, a dynamic one) and both are enabled on active
// objects. Disabling or destroying a collider ends its pairs without exit callbacks, and a
// callback whose colliders or receiving object stopped being active since the step is dropped.
//
// A moving sphere collider is tested along the path it covered since the previous step, so a
// fast bullet cannot skip a thin trigger; a move longer than kMaxSweep in one step is taken as a
// teleport and tested where it ended.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Handle.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class RigidBody;
class World;

class PhysicsWorld final : public WorldSystem {
 public:
  static constexpr float kMaxSweep = 5.0f;
  static constexpr int kSolverIterations = 10;

  // The physics world of `world`, installed on first use.
  static PhysicsWorld& GetOrAdd(World& world);
  // The physics world of the world the game code runs in.
  static PhysicsWorld& Current();

  Vector3 gravity{0.0f, -9.81f, 0.0f};

  void PhysicsStep(float stepSeconds) override;

  // Queries see colliders where their transforms are now. Directions need not be unit length;
  // a cast that starts inside a collider does not hit it.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
               float maxDistance = Mathf::Infinity, uint32_t layerMask = PhysicsLayers::kAllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
  // Fills `hits` with every collider on the ray, nearest first; equal distances keep the order in
  // which the colliders were enabled.
  void RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits,
                  float maxDistance = Mathf::Infinity,
                  uint32_t layerMask = PhysicsLayers::kAllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
  // A ray with thickness; a radius of 0 is a ray.
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                  float maxDistance = Mathf::Infinity,
                  uint32_t layerMask = PhysicsLayers::kAllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
  // Fills `hits` (the caller's list, reused) with every collider the sphere meets on its way,
  // nearest first; equal distances keep the order in which the colliders were enabled.
  void SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::vector<RaycastHit>& hits,
                     float maxDistance = Mathf::Infinity,
                     uint32_t layerMask = PhysicsLayers::kAllLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
  // Fills `colliders` with every collider touching the sphere, in the order they were enabled.
  void OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& colliders,
                     uint32_t layerMask = PhysicsLayers::kAllLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;

  size_t ColliderCount() const { return _colliderCount; }

 private:
  friend class Collider;
  friend class RigidBody;

  struct Proxy {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
    uint32_t serial = 0;
    WorldShape shape;
    Vector3 previousCenter;
    bool hasPrevious = false;  // a sweep needs where the collider was after the last step
    bool isTrigger = false;
  };
  struct PairRecord {
    uint64_t key;  // the two serials, lower first: the delivery order
    uint32_t slotA;
    uint32_t slotB;
    ContactSummary contact;  // solid pairs only
  };
  enum class EventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
  struct Event {
    EventKind kind;
    PairRecord pair;
  };

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  RigidBody* FindBodyFor(const Collider& collider) const;
  void Reattach(Collider& collider);

  void StartBodies(float stepSeconds);
  void RefreshProxies(float stepSeconds);
  void FindContacts(float stepSeconds);
  void MoveBodies(float stepSeconds);
  void FindTriggerPairs();
  // Whether a moving sphere of the pair touched the other on its way since the last step.
  bool SweptOverlap(const Proxy& a, const Proxy& b) const;
  PairRecord MakePair(uint32_t slotA, uint32_t slotB) const;
  void QueueChanges(std::vector<PairRecord>& previous, std::vector<PairRecord>& current,
                    EventKind exit, EventKind enter);
  void DeliverEvents();
  void DeliverSide(const Event& event, bool firstSide);
  void Invoke(const Event& event, bool firstSide, Component& component, Collider& other);
  bool IsLive(uint32_t slot, uint32_t serial) const;

  template <typename Visit>
  void ForEachQueryTarget(uint32_t layerMask, QueryTriggerInteraction triggers, Visit visit) const;
  void CastAll(Vector3 origin, float radius, Vector3 direction, std::vector<RaycastHit>& hits,
               float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) const;
  bool CastFirst(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                 float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) const;

  std::vector<Proxy> _proxies;  // by slot
  std::vector<Aabb> _bounds;    // by slot
  std::vector<uint8_t> _flags;  // by slot, for the broadphase
  std::vector<uint32_t> _freeSlots;
  // Slots left since the last step: reusable once the broadphase has dropped them.
  std::vector<uint32_t> _releasedSlots;
  uint32_t _nextSerial = 1;
  size_t _colliderCount = 0;

  std::vector<RigidBody*> _bodies;
  std::vector<Collider*> _scratchColliders;
  Broadphase _broadphase;
  ContactSolver _solver;

  std::vector<Broadphase::Pair> _triggerCandidates;
  std::vector<PairRecord> _triggerPairs;
  std::vector<PairRecord> _previousTriggerPairs;
  std::vector<PairRecord> _touchingPairs;
  std::vector<PairRecord> _previousTouchingPairs;
  std::vector<Event> _events;
};

}  // namespace engine
