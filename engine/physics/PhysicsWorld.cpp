/*
 * Moves rigid bodies, finds which colliders touch or overlap, tells components when that begins
 * and ends, and answers cast and overlap queries. Each registered collider holds a slot that
 * indexes the proxies, bounds and flags alike. A step loads velocities into the solver, refreshes
 * the proxies, lets the broadphase find pairs, solves contacts, moves the bodies and then tests
 * triggers at the new poses. Changes against the previous step's pairs become events, delivered
 * last because callbacks may alter the world. Queries go through the proxies directly and compute
 * shapes afresh.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Gap within which solid shapes already make contacts, besides what their speed covers.
constexpr float kContactMargin = 0.02f;
// Slower than this (m/s and rad/s) while touching something, a body starts to come to rest...
constexpr float kRestSpeed = 0.05f;
// ...and rests once it stayed that slow for this long.
constexpr float kRestSeconds = 0.5f;

// Destruction waits for the end of the frame; for callbacks the object is already gone.
bool AwaitsDestruction(const GameObject& object) {
  // A request on an ancestor counts as well, since it takes everything below it along.
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (t->GetGameObject().IsDestroyRequested()) return true;
  }
  return false;
}

}  // namespace

PhysicsWorld& PhysicsWorld::GetOrAdd(World& world) {
  if (PhysicsWorld* existing = world.GetSystem<PhysicsWorld>()) return *existing;
  return world.AddSystem(std::make_unique<PhysicsWorld>());
}

PhysicsWorld& PhysicsWorld::Current() {
  return GetOrAdd(World::Current());
}

// --- Registration -------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider._physics) return;
  uint32_t slot;
  // The three arrays grow together because one slot number indexes them all.
  if (_freeSlots.empty()) {
    slot = static_cast<uint32_t>(_proxies.size());
    _proxies.emplace_back();
    _bounds.emplace_back();
    _flags.push_back(Broadphase::kFree);
  } else {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  }
  Proxy& p = _proxies[slot];
  // Clears what the slot's former collider left behind; its previous center would otherwise start
  // a false sweep.
  p = Proxy{};
  p.collider = &collider;
  // Slots are reused, but each registration takes the next serial, so slot and serial together
  // identify a collider. Serials also give pairs and query results a stable order.
  p.serial = _nextSerial++;
  collider._physics = this;
  collider._slot = slot;
  collider._serial = p.serial;
  collider._attachedBody = nullptr;
  Reattach(collider);
  _broadphase.Insert(slot);
  ++_colliderCount;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (collider._physics != this) return;
  if (RigidBody* body = collider._attachedBody) {
    auto& list = body->_colliders;
    list.erase(std::find(list.begin(), list.end(), &collider));
  }
  collider._attachedBody = nullptr;
  collider._physics = nullptr;
  _proxies[collider._slot].collider = nullptr;
  _flags[collider._slot] = Broadphase::kFree;
  // The slot is not free yet. PhysicsStep releases it once the broadphase has seen the kFree flag;
  // handed out sooner, it would be inserted while the broadphase may still hold it.
  _releasedSlots.push_back(collider._slot);
  --_colliderCount;
}

// Searches from the collider's own object upward, so the nearest active body wins and a disabled
// one is passed over in favor of a body further up.
RigidBody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
  for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
    RigidBody* body = t->GetGameObject().GetComponent<RigidBody>();
    if (body && body->IsActiveAndEnabled()) return body;
  }
  return nullptr;
}

// Keeps the collider's body pointer and the body's collider list in agreement. An attached
// collider must be in that list, since the result of find is erased unchecked.
void PhysicsWorld::Reattach(Collider& collider) {
  RigidBody* body = FindBodyFor(collider);
  if (body == collider._attachedBody) return;
  if (RigidBody* old = collider._attachedBody) {
    auto& list = old->_colliders;
    list.erase(std::find(list.begin(), list.end(), &collider));
  }
  collider._attachedBody = body;
  if (body) body->_colliders.push_back(&collider);
}

void PhysicsWorld::AddBody(RigidBody& body) {
  if (body._physics) return;
  body._physics = this;
  body._index = static_cast<uint32_t>(_bodies.size());
  _bodies.push_back(&body);
  body.WakeUp();
  // The new body may be nearer to some registered colliders than the one they had.
  _scratchColliders.clear();
  body.GetGameObject().GetComponentsInChildren(_scratchColliders);
  // Colliders that are not registered here are left alone; AddCollider attaches them when they
  // come in.
  for (Collider* c : _scratchColliders) {
    if (c->_physics == this) Reattach(*c);
  }
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
  if (body._physics != this) return;
  // The last body fills the gap, so removal needs no shifting but changes the order of the bodies.
  // It also works when the removed body is itself the last.
  RigidBody* last = _bodies.back();
  _bodies[body._index] = last;
  last->_index = body._index;
  _bodies.pop_back();
  body._physics = nullptr;
  // A copy is needed because Reattach erases from the body's own list. The body must already be
  // inactive or disabled here, or FindBodyFor would choose it again and its colliders would stay
  // attached.
  _scratchColliders.assign(body._colliders.begin(), body._colliders.end());
  for (Collider* c : _scratchColliders) Reattach(*c);
}

// --- The step -----------------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float stepSeconds) {
  if (stepSeconds <= 0.0f) return;
  // Must precede RefreshProxies, which widens the bounds by the velocities now in the solver.
  StartBodies(stepSeconds);
  RefreshProxies(stepSeconds);
  _broadphase.Update(_bounds, _flags);
  // The broadphase has processed the released slots, so AddCollider may hand them out again.
  _freeSlots.insert(_freeSlots.end(), _releasedSlots.begin(), _releasedSlots.end());
  _releasedSlots.clear();
  FindContacts(stepSeconds);
  _solver.Solve(stepSeconds, kSolverIterations);
  MoveBodies(stepSeconds);
  FindTriggerPairs();

  _events.clear();
  // Trigger events go before collision events, and within each kind exits go before enters.
  QueueChanges(_previousTriggerPairs, _triggerPairs, EventKind::TriggerExit,
               EventKind::TriggerEnter);
  QueueChanges(_previousTouchingPairs, _touchingPairs, EventKind::CollisionExit,
               EventKind::CollisionEnter);
  // Must be done before callbacks run: a collider added by one has no computed shape yet and would
  // record a false previous center.
  for (Proxy& p : _proxies) {
    if (!p.collider) continue;
    p.previousCenter = p.shape.center;
    p.hasPrevious = true;
  }
  DeliverEvents();
}

void PhysicsWorld::StartBodies(float stepSeconds) {
  _solver.Reset();
  for (RigidBody* body : _bodies) {
    // A body that is not simulated keeps this index, so contacts treat it as immovable geometry.
    body->_solverIndex = ContactSolver::kStatic;
    if (!body->IsSimulated()) {
      // Forces given to such a body are dropped, not saved until it is simulated again.
      body->_force = body->_torque = Vector3::Zero();
      continue;
    }
    float inverseMass = body->InverseMass();
    Vector3 v = body->_velocity;
    Vector3 w = body->_angularVelocity;
    if (body->useGravity) v += gravity * stepSeconds;
    v += body->_force * (inverseMass * stepSeconds);
    w += body->ApplyInverseInertia(body->_torque) * stepSeconds;
    body->_force = body->_torque = Vector3::Zero();
    // Dividing keeps strong drag from reversing the motion. Drag 100 with a 0.02 s step gives a
    // factor of 1/3, where 1 - 100 * 0.02 would give -1.
    v *= 1.0f / (1.0f + std::max(body->drag, 0.0f) * stepSeconds);
    w *= 1.0f / (1.0f + std::max(body->angularDrag, 0.0f) * stepSeconds);
    if (body->constraints == RigidBodyConstraints::FreezePosition) v = Vector3::Zero();
    SolverBody s;
    s.body = body;
    s.position = body->GetTransform().Position();
    s.rotation = body->GetTransform().Rotation();
    s.velocity = v;
    s.angularVelocity = w;
    // Zero inverse mass keeps contact impulses from moving a body frozen in position, though it
    // may still turn.
    s.inverseMass = body->constraints == RigidBodyConstraints::FreezePosition ? 0.0f : inverseMass;
    s.inverseInertiaLocal = body->InverseInertiaLocal();
    // No impulse could change the spin of a body without inverse inertia, so any spin it has is
    // removed.
    if (s.inverseInertiaLocal == Vector3::Zero()) s.angularVelocity = Vector3::Zero();
    body->_solverIndex = _solver.AddBody(s);
  }
}

// Widens each box over two motions: the one since the last step, for swept triggers, and the one
// this step may bring, for contacts made ahead of touch. A box that is too small would keep the
// broadphase from offering the pair at all.
void PhysicsWorld::RefreshProxies(float stepSeconds) {
  for (size_t slot = 0; slot < _proxies.size(); ++slot) {
    Proxy& p = _proxies[slot];
    if (!p.collider) continue;
    const Collider& c = *p.collider;
    p.shape = c.ComputeWorldShape();
    p.body = c._attachedBody;
    p.isTrigger = c.isTrigger;
    Aabb box = p.shape.Bounds();
    if (p.hasPrevious) {
      Vector3 moved = p.shape.center - p.previousCenter;
      // A longer jump counts as a teleport and not as a path, so nothing in between is swept.
      if (moved.SqrMagnitude() > kMaxSweep * kMaxSweep) {
        p.hasPrevious = false;
      } else {
        box = box.Union(box.Translated(-moved));
      }
    }
    if (p.body && p.body->_solverIndex != ContactSolver::kStatic) {
      const SolverBody& s = _solver.Body(p.body->_solverIndex);
      // Spin is covered by letting a point half the box diagonal away travel at the angular speed.
      // At 10 m/s without spin and a 0.02 s step, reach is 0.2 and the box grows by 0.22 with the
      // margin.
      float reach = (s.velocity.Magnitude() +
                     s.angularVelocity.Magnitude() * (box.max - box.min).Magnitude() * 0.5f) *
                    stepSeconds;
      box = box.Expanded(reach + kContactMargin);
    }
    _bounds[slot] = box;
    // Attachment alone decides, even if the body is not simulated in this step.
    _flags[slot] = p.body ? Broadphase::kActive : Broadphase::kPassive;
  }
}

void PhysicsWorld::FindContacts(float stepSeconds) {
  _triggerCandidates.clear();
  _touchingPairs.clear();
  for (const Broadphase::Pair& pair : _broadphase.Pairs()) {
    const Proxy& a = _proxies[pair.first];
    const Proxy& b = _proxies[pair.second];
    // Colliders of one body move as a unit and must not push each other apart.
    if (a.body && a.body == b.body) continue;
    // Triggers make no contacts. They wait for FindTriggerPairs, which tests them after the bodies
    // have moved.
    if (a.isTrigger || b.isTrigger) {
      _triggerCandidates.push_back(pair);
      continue;
    }
    int ia = a.body ? a.body->_solverIndex : ContactSolver::kStatic;
    int ib = b.body ? b.body->_solverIndex : ContactSolver::kStatic;
    // With no simulated body on either side there is nothing to solve, and the pair is not
    // recorded as touching.
    if (ia == ContactSolver::kStatic && ib == ContactSolver::kStatic) continue;
    float speed = 0.0f;
    if (ia != ContactSolver::kStatic) speed += _solver.Body(ia).velocity.Magnitude();
    if (ib != ContactSolver::kStatic) speed += _solver.Body(ib).velocity.Magnitude();
    // The speeds are added as if the bodies flew straight at each other: 5 and 3 m/s over 0.02 s
    // give 0.02 + 0.16 = 0.18.
    float margin = kContactMargin + speed * stepSeconds;
    ContactSummary summary;
    // Contacts are built from the earlier-enabled collider's side, so a pair's callbacks read
    // the same whichever way the sweep met it.
    bool aFirst = a.serial < b.serial;
    bool touching = aFirst ? _solver.AddPair(ia, a.shape, ib, b.shape, margin, summary)
                           : _solver.AddPair(ib, b.shape, ia, a.shape, margin, summary);
    if (!touching) continue;
    // MakePair orders the slots by serial just as the call above orders the shapes, so the
    // summary's normal points toward slotA. DeliverSide and Invoke depend on that.
    PairRecord record = MakePair(pair.first, pair.second);
    record.contact = summary;
    _touchingPairs.push_back(record);
  }
}

void PhysicsWorld::MoveBodies(float stepSeconds) {
  for (RigidBody* body : _bodies) {
    if (body->_solverIndex == ContactSolver::kStatic) continue;
    SolverBody& s = _solver.Body(body->_solverIndex);
    bool slow = s.velocity.SqrMagnitude() < kRestSpeed * kRestSpeed &&
                s.angularVelocity.SqrMagnitude() < kRestSpeed * kRestSpeed;
    // Slowness alone is not enough: a body thrown upward is slow at the top of its flight but must
    // not stop there. With a 0.02 s step, rest takes about 25 slow steps in a row.
    if (slow && s.touchingContacts > 0) {
      body->_restingTime += stepSeconds;
      if (body->_restingTime >= kRestSeconds) body->_sleeping = true;
    } else {
      body->WakeUp();
    }
    // The solved velocity is discarded and the transform left alone, so small leftovers from the
    // solver cannot make a resting body creep.
    if (body->_sleeping) {
      body->_velocity = body->_angularVelocity = Vector3::Zero();
      continue;
    }
    body->_velocity = s.velocity;
    body->_angularVelocity = s.angularVelocity;
    // Moves by the solved velocity, not the one the step began with, so the contacts' limits hold
    // for this very move.
    Vector3 position = s.position + s.velocity * stepSeconds;
    Quaternion rotation = s.rotation;
    // Adds half the spin times the rotation, the usual first-order quaternion step. The sum is
    // slightly longer than a unit quaternion, hence the normalizing.
    Vector3 w = s.angularVelocity * (0.5f * stepSeconds);
    if (w.SqrMagnitude() > 0.0f) {
      Quaternion spin{w.x, w.y, w.z, 0.0f};
      Quaternion d = spin * rotation;
      rotation = Quaternion{rotation.x + d.x, rotation.y + d.y, rotation.z + d.z, rotation.w + d.w}
                     .Normalized();
    }
    body->GetTransform().SetPositionAndRotation(position, rotation);
    // The trigger tests that follow need the shapes at the new pose.
    for (Collider* c : body->_colliders) _proxies[c->_slot].shape = c->ComputeWorldShape();
  }
}

// Catches a sphere that passed through a thin collider between two steps and overlaps it in
// neither end pose. A sphere's straight path is a capsule, so one overlap test covers it; pairs
// without a sphere that has a previous center are not swept. If both are such spheres, a is the
// mover.
bool PhysicsWorld::SweptOverlap(const Proxy& a, const Proxy& b) const {
  const Proxy* mover = nullptr;
  const Proxy* other = nullptr;
  if (a.shape.type == ShapeType::Sphere && a.hasPrevious) {
    mover = &a;
    other = &b;
  } else if (b.shape.type == ShapeType::Sphere && b.hasPrevious) {
    mover = &b;
    other = &a;
  } else {
    return false;
  }
  // The sphere's path relative to the other collider, which may have moved too.
  Vector3 otherMoved =
      other->hasPrevious ? other->shape.center - other->previousCenter : Vector3::Zero();
  Vector3 from = mover->previousCenter - otherMoved;
  Vector3 to = mover->shape.center;
  // A path without length adds nothing to the end-pose test already made by FindTriggerPairs.
  if ((to - from).SqrMagnitude() < 1e-12f) return false;
  return Overlap(WorldShape::Capsule(from, to, mover->shape.radius), other->shape);
}

void PhysicsWorld::FindTriggerPairs() {
  _triggerPairs.clear();
  // The binary search needs last step's pairs sorted by key, as QueueChanges leaves them.
  auto byKey = [](const PairRecord& l, uint64_t key) { return l.key < key; };
  for (const Broadphase::Pair& pair : _triggerCandidates) {
    const Proxy& a = _proxies[pair.first];
    const Proxy& b = _proxies[pair.second];
    PairRecord record = MakePair(pair.first, pair.second);
    bool overlaps = Overlap(a.shape, b.shape);
    if (!overlaps) {
      // The sweep is there to catch a pair that begins; one that already overlapped ends as soon
      // as the end poses part.
      auto found = std::lower_bound(_previousTriggerPairs.begin(), _previousTriggerPairs.end(),
                                    record.key, byKey);
      bool overlapped = found != _previousTriggerPairs.end() && found->key == record.key;
      overlaps = !overlapped && SweptOverlap(a, b);
    }
    // A pair caught by the sweep alone gets its enter event in this step and, if its end poses are
    // still apart, its exit in the next.
    if (overlaps) _triggerPairs.push_back(record);
  }
}

// Gives a pair one identity whatever the order of its slots. Serials 7 and 3 are swapped, so A is
// 3, B is 7, and the key holds 3 in its upper 32 bits and 7 in its lower.
PhysicsWorld::PairRecord PhysicsWorld::MakePair(uint32_t slotA, uint32_t slotB) const {
  uint32_t serialA = _proxies[slotA].serial;
  uint32_t serialB = _proxies[slotB].serial;
  if (serialB < serialA) {
    std::swap(slotA, slotB);
    std::swap(serialA, serialB);
  }
  PairRecord record{};
  record.key = (static_cast<uint64_t>(serialA) << 32) | serialB;
  record.slotA = slotA;
  record.slotB = slotB;
  return record;
}

// Compares two key-sorted lists in step, so neither index ever goes back. Previous keys {3, 5} and
// current keys {5, 8} give an exit for 3 and an enter for 8.
void PhysicsWorld::QueueChanges(std::vector<PairRecord>& previous, std::vector<PairRecord>& current,
                                EventKind exit, EventKind enter) {
  auto byKey = [](const PairRecord& l, const PairRecord& r) { return l.key < r.key; };
  std::sort(current.begin(), current.end(), byKey);
  // Exits, for pairs whose colliders are both still there.
  size_t j = 0;
  for (const PairRecord& old : previous) {
    while (j < current.size() && current[j].key < old.key) ++j;
    if (j < current.size() && current[j].key == old.key) continue;
    uint32_t serialA = static_cast<uint32_t>(old.key >> 32);
    uint32_t serialB = static_cast<uint32_t>(old.key);
    // The event carries the old record, so a collision exit reports the contact of the last step
    // in which the pair touched.
    if (IsLive(old.slotA, serialA) && IsLive(old.slotB, serialB)) _events.push_back({exit, old});
  }
  size_t i = 0;
  for (const PairRecord& now : current) {
    while (i < previous.size() && previous[i].key < now.key) ++i;
    if (i < previous.size() && previous[i].key == now.key) continue;
    _events.push_back({enter, now});
  }
  // The sorted current list becomes the next step's previous one, and the other buffer is emptied
  // for reuse.
  previous.swap(current);
  current.clear();
}

// --- Delivery -----------------------------------------------------------------------------------

bool PhysicsWorld::IsLive(uint32_t slot, uint32_t serial) const {
  // The serial check matters because the slot may have passed to another collider since the pair
  // was recorded.
  return slot < _proxies.size() && _proxies[slot].collider && _proxies[slot].serial == serial &&
         !AwaitsDestruction(_proxies[slot].collider->GetGameObject());
}

void PhysicsWorld::DeliverEvents() {
  for (size_t i = 0; i < _events.size(); ++i) {
    // The collider registered first hears of the event first.
    DeliverSide(_events[i], true);
    DeliverSide(_events[i], false);
  }
  _events.clear();
}

void PhysicsWorld::DeliverSide(const Event& event, bool firstSide) {
  const PairRecord& pair = event.pair;
  const uint32_t serialA = static_cast<uint32_t>(pair.key >> 32);
  const uint32_t serialB = static_cast<uint32_t>(pair.key);
  const uint32_t selfSlot = firstSide ? pair.slotA : pair.slotB;
  const uint32_t otherSlot = firstSide ? pair.slotB : pair.slotA;
  auto live = [&] { return IsLive(pair.slotA, serialA) && IsLive(pair.slotB, serialB); };
  if (!live()) return;

  Collider& self = *_proxies[selfSlot].collider;
  // The collider's object hears first, then its body's object if that is a different one, so no
  // object is told twice. Handles are kept because a callback may destroy a receiver.
  Handle<GameObject> receivers[2] = {&self.GetGameObject(), nullptr};
  if (RigidBody* body = self.AttachedRigidBody();
      body && &body->GetGameObject() != &self.GetGameObject()) {
    receivers[1] = &body->GetGameObject();
  }
  for (const Handle<GameObject>& receiver : receivers) {
    GameObject* object = receiver.Get();
    if (!object || !object->ActiveInHierarchy() || AwaitsDestruction(*object)) continue;
    // The count is read on each pass because a callback may add or remove components.
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
      Component& component = object->ComponentAt(i);
      if (!component.IsActiveAndEnabled()) continue;
      Invoke(event, firstSide, component, *_proxies[otherSlot].collider);
      // The callback may have deactivated, disabled or destroyed what the next one would touch.
      if (!live()) return;
      // Looked up again after each callback; if this receiver is gone or inactive, the next one
      // still gets its turn.
      object = receiver.Get();
      if (!object || !object->ActiveInHierarchy() || AwaitsDestruction(*object)) break;
    }
  }
}

void PhysicsWorld::Invoke(const Event& event, bool firstSide, Component& component,
                          Collider& other) {
  switch (event.kind) {
    case EventKind::TriggerEnter:
      component.OnTriggerEnter(other);
      return;
    case EventKind::TriggerExit:
      component.OnTriggerExit(other);
      return;
    case EventKind::CollisionEnter:
    case EventKind::CollisionExit:
      break;
  }
  const ContactSummary& contact = event.pair.contact;
  // The record is written from the first collider's side. A normal of (0, 1, 0) there reaches the
  // second side as (0, -1, 0), and the relative velocity is reversed in the same way.
  float toward = firstSide ? 1.0f : -1.0f;
  Collision collision;
  collision.collider = &other;
  collision.rigidBody = other.AttachedRigidBody();
  collision.point = contact.point;
  collision.normal = contact.normal * toward;
  collision.relativeVelocity = contact.relativeVelocity * toward;
  if (event.kind == EventKind::CollisionEnter) {
    component.OnCollisionEnter(collision);
  } else {
    component.OnCollisionExit(collision);
  }
}

// --- Queries ------------------------------------------------------------------------------------

template <typename Visit>
void PhysicsWorld::ForEachQueryTarget(uint32_t layerMask, QueryTriggerInteraction triggers,
                                      Visit visit) const {
  for (const Proxy& p : _proxies) {
    const Collider* c = p.collider;
    if (!c) continue;
    // Shifting by a negative number or by 32 and more is undefined, so a layer outside 0 to 31
    // matches no mask.
    if (c->layer < 0 || c->layer >= PhysicsLayers::kCount) continue;
    if (!(layerMask & (1u << c->layer))) continue;
    if (c->isTrigger && triggers == QueryTriggerInteraction::Ignore) continue;
    visit(*p.collider, p.serial);
  }
}

// Finds the nearest hit by testing each matching collider. Shapes are computed from the current
// transforms, so an object moved since the last step is hit where it is now. Without a hit, the
// caller's hit is left as it was.
bool PhysicsWorld::CastFirst(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                             float maxDistance, uint32_t layerMask,
                             QueryTriggerInteraction triggers) const {
  // The direction may have any length, as distances are measured along its unit vector; a zero
  // direction hits nothing.
  Vector3 unit = direction.Normalized();
  if (unit == Vector3::Zero()) return false;
  bool found = false;
  uint32_t bestSerial = 0;
  ForEachQueryTarget(layerMask, triggers, [&](Collider& c, uint32_t serial) {
    CastHit h;
    if (!Cast(c.ComputeWorldShape(), origin, unit, radius, maxDistance, h)) return;
    // At equal distance the collider registered first wins, so the answer does not depend on which
    // slots were reused.
    if (found &&
        (h.distance > hit.distance || (h.distance == hit.distance && serial > bestSerial))) {
      return;
    }
    found = true;
    bestSerial = serial;
    hit = {&c, c.AttachedRigidBody(), h.point, h.normal, h.distance};
  });
  return found;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers) const {
  // A ray is cast as a sphere of radius zero.
  return CastFirst(origin, 0.0f, direction, hit, maxDistance, layerMask, triggers);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                              float maxDistance, uint32_t layerMask,
                              QueryTriggerInteraction triggers) const {
  // A negative radius is treated as zero, which makes the cast a ray.
  return CastFirst(origin, std::max(radius, 0.0f), direction, hit, maxDistance, layerMask,
                   triggers);
}

void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits,
                              float maxDistance, uint32_t layerMask,
                              QueryTriggerInteraction triggers) const {
  CastAll(origin, 0.0f, direction, hits, maxDistance, layerMask, triggers);
}

void PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                 std::vector<RaycastHit>& hits, float maxDistance,
                                 uint32_t layerMask, QueryTriggerInteraction triggers) const {
  CastAll(origin, std::max(radius, 0.0f), direction, hits, maxDistance, layerMask, triggers);
}

void PhysicsWorld::CastAll(Vector3 origin, float radius, Vector3 direction,
                           std::vector<RaycastHit>& hits, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) const {
  // Cleared before the direction is checked, so old hits never survive a call that finds nothing.
  hits.clear();
  Vector3 unit = direction.Normalized();
  if (unit == Vector3::Zero()) return;
  ForEachQueryTarget(layerMask, triggers, [&](Collider& c, uint32_t) {
    CastHit h;
    if (!Cast(c.ComputeWorldShape(), origin, unit, radius, maxDistance, h)) return;
    hits.push_back({&c, c.AttachedRigidBody(), h.point, h.normal, h.distance});
  });
  // Nearest first, with ties in order of registration, to match the choice CastFirst makes.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& l, const RaycastHit& r) {
    if (l.distance != r.distance) return l.distance < r.distance;
    return l.collider->_serial < r.collider->_serial;
  });
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& colliders,
                                 uint32_t layerMask, QueryTriggerInteraction triggers) const {
  colliders.clear();
  WorldShape probe = WorldShape::Sphere(center, std::max(radius, 0.0f));
  ForEachQueryTarget(layerMask, triggers, [&](Collider& c, uint32_t) {
    if (Overlap(probe, c.ComputeWorldShape())) colliders.push_back(&c);
  });
  // Sorted by registration, since the visiting order follows slots and would change as they are
  // reused.
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider* l, const Collider* r) { return l->_serial < r->_serial; });
}

}  // namespace engine
