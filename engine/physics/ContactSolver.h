#pragma once
// Contacts between solid shapes and the sequential-impulse solver that keeps dynamic bodies out
// of each other and of static geometry, with Coulomb friction and no bounce. Contacts are
// speculative: a gap smaller than the distance a body can cover in a step already limits its
// approach, so falling bodies land without sinking in first.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Shape.h"

namespace engine {

class RigidBody;

struct SolverBody {
  RigidBody* body = nullptr;
  Vector3 position;
  Quaternion rotation;
  Vector3 velocity;
  Vector3 angularVelocity;
  float inverseMass = 0.0f;
  Vector3 inverseInertiaLocal;
  int touchingContacts = 0;
};

// What a touching pair reports to collision callbacks.
struct ContactSummary {
  Vector3 point;
  Vector3 normal;            // toward the first shape
  Vector3 relativeVelocity;  // the first body's minus the second's
};

class ContactSolver {
 public:
  static constexpr int kStatic = -1;

  void Reset();
  int AddBody(const SolverBody& body);
  SolverBody& Body(int index) { return _bodies[static_cast<size_t>(index)]; }

  // Contacts between shape a (of body a, or kStatic) and shape b, including gaps up to `margin`.
  // True when the shapes touch; `summary` then describes the deepest contact.
  bool AddPair(int a, const WorldShape& shapeA, int b, const WorldShape& shapeB, float margin,
               ContactSummary& summary);
  void Solve(float stepSeconds, int iterations);

 private:
  struct Contact {
    int a;
    int b;
    Vector3 point;
    Vector3 normal;  // pushes a away from b
    float separation;
    Vector3 ra, rb;
    Vector3 tangents[2];
    float normalMass;
    float tangentMass[2];
    float target;  // the normal velocity the contact asks for
    float normalImpulse;
    float tangentImpulse[2];
  };

  void AddProbe(int a, int b, Vector3 center, float radius, const WorldShape& other, bool flip,
                float margin);
  Vector3 VelocityAt(int body, Vector3 r) const;
  Vector3 InverseInertia(int body, Vector3 v) const;
  void ApplyImpulse(Contact& c, Vector3 impulse);
  float EffectiveMass(const Contact& c, Vector3 direction) const;

  std::vector<SolverBody> _bodies;
  std::vector<Contact> _contacts;
  size_t _pairStart = 0;
};

}  // namespace engine
